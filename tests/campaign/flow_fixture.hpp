#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/ui_script.hpp"
#include "save/save_file.hpp"
#include "scene/scene.hpp"
#include "scene_fixture.hpp"
#include "world/world_script.hpp"

namespace nc::test {

// A scene that starts as the game is launched: a fresh folder starts the tutorial campaign.
class FlowTest : public SceneTest {
  protected:
    void SetUp() override {
        gameStart = true;
        SceneTest::SetUp();
    }

    GlobalScript& global() { return *GlobalScript::r; }
    ConstructionScript& cs() { return *ConstructionScript::r; }
    Items& items() { return InventoryScript::r->items; }
    platform::SettingsStore& settings() { return scene->settings(); }

    std::filesystem::path saveFile(const std::string& city, int version) const {
        return saveFileName(folder.path(), city, version).value();
    }

    // Through the campaign page, as the player starts a campaign.
    void startCampaign(const std::string& campName) {
        global().openCampSelection();
        global().selectCamp(campName);
        global().startCampButton();
        if (global().campSelection.confirmPanelShown) {
            global().startCamp();
        }
        ASSERT_EQ(global().currentCampaign.campName, campName);
    }

    // The Abdju campaign begun, its panel closed, with gold and building materials to spare.
    void startStockedAbdju() {
        startCampaign("Abdju campaign");
        global().closeEpisodePanel();
        items().treasury = 900;
        items().brickStockpile = 60;
        items().clayStockpile = 90;
        items().stockpileCapacity = 400;
    }

    // Places a building of `type` with its anchor on (x, z), as the player does.
    LbRef place(int type, int x, int z) {
        cs().selectedBld = type;
        cs().build();
        if (!cs().constructing) {
            return nullptr;
        }
        CameraScript::r->viewCentre = {x + cs().instBps->xOffset, 0, z + cs().instBps->zOffset};
        scene->advance(0);
        const auto before = cs().placedLbs.size();
        cs().confirmBld();
        return cs().placedLbs.size() > before ? cs().placedLbs.back() : nullptr;
    }

    bool hasMessage(const std::string& title) const {
        for (const auto& card : UIScript::r->messages) {
            if (card.title == title) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace nc::test
