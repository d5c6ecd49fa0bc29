#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/city_scene.hpp"
#include "city/construction_script.hpp"
#include "city/grid.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/ui_script.hpp"
#include "scene_fixture.hpp"

namespace nc::test {

// A map image from rows of text, row z of the map being rows[z]: '.' dry, 'm' moist, 'w' wet,
// '~' water, '#' blocked, 's' stone, 'c' copper.
inline platform::Image textMap(const std::vector<std::string>& rows) {
    const int size = static_cast<int>(rows.size());
    platform::Image img(size, size);
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            Color32 colour = wet0Col;
            switch (rows[static_cast<std::size_t>(z)].at(static_cast<std::size_t>(x))) {
                case 'm':
                    colour = wet1Col;
                    break;
                case 'w':
                    colour = wet2Col;
                    break;
                case '~':
                    colour = waterCol;
                    break;
                case '#':
                    colour = blockCol;
                    break;
                case 's':
                    colour = stoneCol;
                    break;
                case 'c':
                    colour = copperCol;
                    break;
                default:
                    break;
            }
            img.setPixel(x, z, colour);
        }
    }
    return img;
}

inline std::vector<std::string> dryRows(int size) {
    return std::vector<std::string>(static_cast<std::size_t>(size), std::string(size, '.'));
}

// Flat terrain at `height`, with every corner from column `terraceFrom` on raised by `step`.
inline CityScene terrain(int size, float height, int terraceFrom = 1 << 20, float step = 0) {
    CityScene scene;
    scene.terrainSize = size;
    for (int j = 0; j <= size; ++j) {
        for (int i = 0; i <= size; ++i) {
            scene.cornerHeights.push_back(i >= terraceFrom ? height + step : height);
        }
    }
    return scene;
}

// A started scene with a small city on flat ground at height 1 and a well-stocked store.
class CityTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        setMap(dryRows(20));
        auto& items = InventoryScript::r->items;
        items.treasury = 1000;
        items.stockpileCapacity = 500;
        items.clayStockpile = items.brickStockpile = items.stoneStockpile = 100;
        items.sculptureStockpile = 20;
    }

    ConstructionScript& cs() { return *ConstructionScript::r; }
    Items& items() { return InventoryScript::r->items; }
    const Building& bldType(int type) { return cs().bldTypes.at(static_cast<std::size_t>(type)); }
    Tile& tile(int x, int z) { return cs().tileGrid.at(x).at(z); }
    const std::string& infoText() { return UIScript::r->infoBoxView.text; }

    void setMap(const std::vector<std::string>& rows, CityScene scene = {}) {
        if (scene.terrainSize == 0) {
            scene = terrain(static_cast<int>(rows.size()), 1.0f);
        }
        cs().cityMap = textMap(rows);
        ASSERT_TRUE(cs().gridSetup(scene));
    }

    // Points the view so that the ghost's anchor is tile (x, z), and lets a frame pass.
    void moveGhost(int x, int z) {
        ASSERT_TRUE(cs().instBps);
        CameraScript::r->viewCentre = {x + cs().instBps->xOffset, 0, z + cs().instBps->zOffset};
        scene->advance(0);
    }

    // The player's path: choose the type, press build, turn, move and confirm. The new building,
    // or null when nothing was placed (the ghost, if any, is left as it is).
    LbRef place(int type, int x, int z, int rotations = 0) {
        cs().selectedBld = type;
        cs().build();
        if (!cs().constructing) {
            return nullptr;
        }
        for (int i = 0; i < rotations; ++i) {
            cs().rotateBld();
        }
        moveGhost(x, z);
        const auto before = cs().placedLbs.size();
        cs().confirmBld();
        return cs().placedLbs.size() > before ? cs().placedLbs.back() : nullptr;
    }

    // Runs day ticks until the month rolls.
    void rollMonth() {
        auto& time = *TimeScript::r;
        const int month = time.totalMonths;
        while (time.totalMonths == month) {
            time.dayTick();
        }
    }
};

}  // namespace nc::test
