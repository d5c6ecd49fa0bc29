#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/global_script.hpp"
#include "city/city_fixture.hpp"
#include "platform/services.hpp"
#include "world/new_battle_script.hpp"
#include "world/world_script.hpp"

namespace nc::test {

// A city with two neighbours, Gebtu (1) and Abu (2), and the battle screen's help already seen.
class BattleTest : public CityTest {
  protected:
    void SetUp() override {
        CityTest::SetUp();
        setMap(dryRows(30));
        auto& cities = GlobalScript::r->currentCampaign.cities;
        cities.assign(3, City{});
        const char* names[] = {"Abdju", "Gebtu", "Abu"};
        for (std::size_t i = 0; i < cities.size(); ++i) {
            cities[i].name = names[i];
            cities[i].maxAxemen = 30;
            cities[i].maxArchers = 30;
            cities[i].maxDefenses = 5;
        }
        cities[2].axemen = 3;
        cities[2].archers = 2;
        platform::Services::r->settings().setString(NewBattleScript::tutorialKey, "seen");
    }

    NewBattleScript& battle() { return *NewBattleScript::r; }
    WorldScript& world() { return *WorldScript::r; }
    City& city(std::size_t i) { return GlobalScript::r->currentCampaign.cities.at(i); }
    void advance(double seconds) { scene->advance(seconds); }

    // The world's conflict as the battle month fills it, and the screen opened on it.
    void prepare(int type, int playerAxemen, int playerArchers, int enemyAxemen, int enemyArchers,
                 int defenses, int enemy = 2) {
        auto& cd = world().conflictData;
        cd.battleType = static_cast<std::uint8_t>(type);
        cd.enemyCity = static_cast<std::uint8_t>(enemy);
        cd.playerAxemen = playerAxemen;
        cd.playerArchers = playerArchers;
        cd.enemyAxemen = enemyAxemen;
        cd.enemyArchers = enemyArchers;
        cd.defenses = defenses;
        items().axemen = static_cast<std::int16_t>(playerAxemen);
        items().archers = static_cast<std::int16_t>(playerArchers);
        TimeScript::r->forcePause();
        battle().prepareBattle(cd);
    }

  public:
    struct Blow {
        Unit actor;
        Unit target;
        int damage;
        int frontBefore;  // the struck unit's hit points before the blow
    };

  protected:
    // Lets the battle run for `seconds` in short frames, noting every blow as it starts.
    std::vector<Blow> play(double seconds) {
        std::vector<Blow> blows;
        for (double t = 0; t < seconds; t += 0.05) {
            const bool before = battle().battleUI.damageDisplay.shown;
            const int stage = battle().battleStage;
            if (stage == 1 && before && !noted_) {
                blows.push_back(current());
            }
            noted_ = before;
            advance(0.05);
        }
        return blows;
    }

    // Plays until the result is in.
    std::vector<Blow> playToEnd() {
        std::vector<Blow> blows;
        for (int i = 0; i < 1000 && battle().battleStage != 2; ++i) {
            const auto more = play(1);
            blows.insert(blows.end(), more.begin(), more.end());
        }
        return blows;
    }

  private:
    bool noted_ = false;  // the blow in flight is in the list

    Blow current() {
        const auto& units = battle().unitsOf(battle().curTarget);
        return {battle().curActor, battle().curTarget, battle().damage,
                units.empty() ? 0 : units.front()};
    }
};

}  // namespace nc::test
