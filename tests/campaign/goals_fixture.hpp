/*
 * Gives the goal tests a small world and direct control over what the goals count. SetUp replaces
 * the campaign's cities after the economy scene is ready, and the helpers then edit the live
 * episode, store and building counts. Nothing is measured until a test calls checkgoals or lets a
 * month roll, after which view and banner show the result.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "economy/economy_fixture.hpp"
#include "presentation/sound_script.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "world/world_script.hpp"

namespace nc::test {

// A city two years into an episode of the test's goals, with a world of four loyal cities.
class GoalsTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto& cities = GlobalScript::r->currentCampaign.cities;
        cities.assign(4, City{});
        for (std::size_t i = 0; i < cities.size(); ++i) {
            cities[i].index = static_cast<std::uint8_t>(i);
        }
        cities[0].type = 0;
        // Puts the start well before the present month, because progress is not announced in an
        // episode's first month.
        episode().epStartMonth = 20;
    }

    GlobalScript& global() { return *GlobalScript::r; }
    Episode& episode() { return global().currentEpisode(); }
    std::vector<Goal>& goals() { return episode().goals; }
    City& city(int i) { return global().currentCampaign.cities.at(static_cast<std::size_t>(i)); }
    const EpisodeGoalsView& view() { return global().episodeGoals; }
    const UIScript::AnnouncementView& banner() { return UIScript::r->announcementView; }

    void setGoals(std::vector<Goal> list) { episode().goals = std::move(list); }

    // A placed building record that counts by its flag alone.
    void building(int type, bool active) {
        // Skips construction altogether, so the completed counts do not change. The id comes from
        // the list's size and stays unique while records are only added.
        auto lb = std::make_shared<LocalBuilding>();
        lb->type = static_cast<std::uint8_t>(type);
        lb->active = active;
        lb->id = "b" + std::to_string(cs().placedLbs.size());
        cs().placedLbs.push_back(lb);
    }
    void completed(int type, int n) { cs().nrOfBldsCompl.at(static_cast<std::size_t>(type)) = n; }

    static std::string yes() {
        // The newline belongs to the mark, since it ends the goal's line in the status column.
        return std::string(StandardColors::r->goodGreenTxt) + "o</color>\n";
    }
    static std::string no() { return std::string(StandardColors::r->badRedTxt) + "x</color>\n"; }
};

}  // namespace nc::test
