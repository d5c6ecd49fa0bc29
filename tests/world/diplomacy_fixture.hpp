#pragma once

#include <gtest/gtest.h>

#include <string>

#include "campaign/campaign_maker.hpp"
#include "campaign/global_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"
#include "scene_fixture.hpp"
#include "world/world_script.hpp"

namespace nc::test {

inline const std::string lightGrey = "<color=#A0968C>";

// Abdju's world in month 20 with Gebtu (index 1: opinion 4, sells stone and copper, needs
// pottery) selected on the open map, and a treasury to pay with.
class DiplomacyTest : public SceneTest {
  protected:
    static constexpr std::uint8_t gebtu = 1;

    void SetUp() override {
        SceneTest::SetUp();
        GlobalScript::r->currentCampaign = *CampaignMaker::r->make(campaignName);
        world().createCities(GlobalScript::r->currentCampaign.cities);
        TimeScript::r->totalMonths = 20;
        store().treasury = 200;
        world().openCityPanel(gebtu);
    }

    WorldScript& world() { return *WorldScript::r; }
    Items& store() { return InventoryScript::r->items; }
    UIScript& ui() { return *UIScript::r; }
    City& cityAt(std::size_t i) { return GlobalScript::r->currentCampaign.cities.at(i); }
    const UIScript::MessageCard& lastMessage() { return ui().messages.at(0); }
    // The mid-month of `month`, with only the diplomacy's arrivals.
    void arriveIn(int month) {
        TimeScript::r->totalMonths = month;
        world().checkWaitingInterractions();
    }
    // The game's source from this seed on, and a twin that foretells its draws.
    platform::Random reseed(std::uint64_t seed) {
        platform::Services::r->random().reseed(seed);
        return platform::Random(seed);
    }

    std::string campaignName = "Abdju campaign";
};

}  // namespace nc::test
