/*
 * Turns the campaign tables into campaign records and derives sandboxes from finished campaigns.
 * makeCampaign converts the city rows, numbers them, converts the episode rows and then gives the
 * starting goods to the first episode. makeSandbox takes such a campaign, keeps its cities and its
 * first episode, and strips the goals and modifiers. It therefore depends on makeCampaign having
 * run first, since the city indexes and the starting goods come from there.
 */
#include "campaign/campaign_maker_content.hpp"

#include <algorithm>
#include <cstdint>

#include "presentation/standard_colors.hpp"

namespace nc::content {

namespace {

// Rows hold plain ints while the record uses narrow fields, so each value must fit its cast:
// -128..127 for opinion and troops, 0..255 for culture and type. The index is left for
// makeCampaign, which knows the position.
City makeCity(const CityRow& row) {
    City city;
    city.name = row.name;
    city.adjective = row.adjective;
    city.xPos = row.xPos;
    city.yPos = row.yPos;
    city.culture = static_cast<std::uint8_t>(row.culture);
    city.type = static_cast<std::uint8_t>(row.type);
    city.opinion = static_cast<std::int8_t>(row.opinion);
    city.canTrade = row.canTrade;
    city.sellTypeA = row.sellTypeA;
    city.sellTypeB = row.sellTypeB;
    city.buyTypeA = row.buyTypeA;
    city.buyTypeB = row.buyTypeB;
    city.tributeAmount = static_cast<std::int16_t>(row.tributeAmount);
    city.defenses = static_cast<std::int8_t>(row.defenses);
    city.maxDefenses = static_cast<std::int8_t>(row.maxDefenses);
    city.axemen = static_cast<std::int8_t>(row.axemen);
    city.maxAxemen = static_cast<std::int8_t>(row.maxAxemen);
    city.archers = static_cast<std::int8_t>(row.archers);
    city.maxArchers = static_cast<std::int8_t>(row.maxArchers);
    city.visable = row.visable;
    city.undiscovered = row.undiscovered;
    return city;
}

Episode makeEpisode(const EpisodeRow& row, const char* cityName) {
    Episode episode;
    episode.epName = row.epName;
    episode.descText = row.descText;
    episode.goals = row.goals;
    episode.modifiers = row.modifiers;
    episode.cityName = cityName;
    episode.worldMap = cityName;
    episode.canBeAttacked = row.canBeAttacked;
    return episode;
}

// All goods but gold are cut to 8 bits, so they must stay within 0..255; 300 would arrive as 44.
void giveStartingGoods(Episode& episode, const StartingGoods& goods) {
    episode.startingGold = goods.gold;
    episode.startingFood = static_cast<std::uint8_t>(goods.food);
    episode.startingLinnen = static_cast<std::uint8_t>(goods.linnen);
    episode.startingClay = static_cast<std::uint8_t>(goods.clay);
    episode.startingBrick = static_cast<std::uint8_t>(goods.brick);
    episode.startingStone = static_cast<std::uint8_t>(goods.stone);
    episode.startingPottery = static_cast<std::uint8_t>(goods.pottery);
}

}  // namespace

Campaign makeCampaign(const CampaignContent& content) {
    Campaign campaign;
    campaign.campName = content.campName;
    campaign.campDesc = content.campDesc;
    for (const auto& row : content.cities) {
        campaign.cities.push_back(makeCity(row));
    }
    // The index is the row's position from 0, and the goals in the tables name cities by that
    // number. Reordering rows means renumbering those goals.
    for (std::size_t i = 0; i < campaign.cities.size(); ++i) {
        campaign.cities[i].index = static_cast<std::uint8_t>(i);
    }
    for (const auto& row : content.episodes) {
        campaign.episodes.push_back(makeEpisode(row, content.cityName));
    }
    // front() on an empty vector is undefined, hence the check.
    if (!campaign.episodes.empty()) {
        giveStartingGoods(campaign.episodes.front(), content.startingGoods);
    }
    campaign.endText = content.endText;
    for (std::size_t i = 0; i < campaign.episodes.size(); ++i) {
        campaign.episodes[i].index = static_cast<std::uint8_t>(i);
    }
    return campaign;
}

std::string sandboxLine(const std::string& cityName) {
    return std::string(StandardColors::r->goodGreenTxt) + cityName +
           " is now available in sandbox mode</color>";
}

// Needs at least one city and one episode, as it uses front() on both. The campaign is a by-value
// copy, so its parts can be moved out.
Campaign makeSandbox(Campaign campaign, const std::string& cityName, bool lastStaysHidden) {
    Campaign sandbox;
    sandbox.campName = cityName + " sandbox";
    sandbox.campDesc = "sandbox";
    sandbox.cities = std::move(campaign.cities);
    // With six cities and lastStaysHidden, shown is 5: cities 0 to 4 are made visible and city 5
    // keeps its flag.
    const std::size_t shown = sandbox.cities.size() - (lastStaysHidden ? 1 : 0);
    for (std::size_t i = 0; i < sandbox.cities.size(); ++i) {
        City& city = sandbox.cities[i];
        if (i < shown) {
            city.visable = true;
        }
        // Hostile cities start neutral: -10 becomes 0, while 5 stays 5.
        city.opinion = std::max<std::int8_t>(city.opinion, 0);
    }
    sandbox.cities.front().type = 0;

    // Moving the first episode carries over its starting goods and worldMap. Only cityName gains "
    // sandbox"; worldMap keeps the plain city name.
    Episode episode = std::move(campaign.episodes.front());
    episode.index = 0;
    episode.epName = cityName;
    episode.cityName = cityName + " sandbox";
    episode.descText = "There are no goals in sandbox mode. Build your city in any way you want!";
    episode.goals = {Goal(GoalType::endless, 0, "")};
    episode.modifiers.clear();
    episode.canBeAttacked = true;
    sandbox.episodes.push_back(std::move(episode));
    return sandbox;
}

}  // namespace nc::content
