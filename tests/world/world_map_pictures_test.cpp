#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/campaign_maker.hpp"
#include "platform/assets.hpp"
#include "scene_fixture.hpp"

namespace nc {
namespace {

// The committed pictures are the judge: water is the only ground whose blue outweighs its red.
bool water(Color32 c) {
    return c.b > c.r;
}

// Icon positions are picture pixels from the picture's centre, y up; the icon's middle and a
// little round it must be land, so that no icon stands in the river or the sea.
std::vector<std::string> wetPoints(const platform::Image& picture, const City& city) {
    constexpr int margin = 4;
    const int cx = picture.width / 2 + static_cast<int>(city.xPos);
    const int cy = picture.height / 2 - static_cast<int>(city.yPos);
    std::vector<std::string> wet;
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            if (dx * dx + dy * dy > margin * margin) {
                continue;
            }
            if (!picture.contains(cx + dx, cy + dy)) {
                wet.push_back("off the picture");
            } else if (water(picture.pixel(cx + dx, cy + dy))) {
                wet.push_back("water at pixel (" + std::to_string(cx + dx) + ", " +
                              std::to_string(cy + dy) + ")");
            }
        }
    }
    return wet;
}

class WorldMapPicturesTest : public test::SceneTest {};

TEST_F(WorldMapPicturesTest, EveryCampaignCityStandsOnLandOfItsWorldMap) {
    const platform::Assets assets(NILECREST_TEST_ASSETS_DIR);
    for (const std::string city : {"Zawty", "Abdju", "Lahun", "Qoseir", "Djanet", "Abu",
                                   "Men-nefer", "Kher Neter", "Waset"}) {
        for (const std::string kind : {" campaign", " sandbox"}) {
            const auto campaign = CampaignMaker::r->make(city + kind);
            ASSERT_TRUE(campaign.has_value()) << city + kind;
            for (const auto& episode : campaign->episodes) {
                SCOPED_TRACE(city + kind + ", " + episode.epName);
                platform::Image picture;
                std::string why;
                ASSERT_TRUE(assets.loadImage("world maps/" + episode.worldMap, picture, why))
                    << why;
                for (const auto& c : campaign->cities) {
                    const auto wet = wetPoints(picture, c);
                    EXPECT_TRUE(wet.empty())
                        << c.name << " at (" << c.xPos << ", " << c.yPos << "): " << wet.front();
                }
            }
        }
    }
}

}  // namespace
}  // namespace nc
