#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "city/construction_script.hpp"
#include "city/grid.hpp"
#include "scene_fixture.hpp"

namespace nc::test {

// A started scene on a flat dry map, with placed buildings pushed straight into placedLbs.
class ZoneTest : public SceneTest {
  protected:
    ConstructionScript& cs() { return *ConstructionScript::r; }
    Tile& tile(int x, int z) { return cs().tileGrid.at(x).at(z); }

    // A size × size map of dry land, with the given tiles turned to water.
    void makeMap(int size, const std::vector<std::pair<int, int>>& water = {}) {
        platform::Image img(size, size);
        for (int x = 0; x < size; ++x) {
            for (int z = 0; z < size; ++z) {
                img.setPixel(x, z, wet0Col);
            }
        }
        for (const auto& [x, z] : water) {
            img.setPixel(x, z, waterCol);
        }
        ASSERT_TRUE(cs().readGridImg(img));
    }

    // A building record of a type at (x, z), with the given footprint (the type's when 0).
    static LbRef building(int type, int x, int z, int width = 0, int depth = 0) {
        const Building& t = ConstructionScript::r->bldTypes.at(type);
        auto lb = std::make_shared<LocalBuilding>();
        lb->type = static_cast<std::uint8_t>(type);
        lb->xPos = static_cast<std::uint8_t>(x);
        lb->zPos = static_cast<std::uint8_t>(z);
        lb->width = static_cast<std::uint8_t>(width ? width : t.width);
        lb->depth = static_cast<std::uint8_t>(depth ? depth : t.depth);
        lb->id = std::to_string(x) + " " + std::to_string(z);
        return lb;
    }

    // A finished building in placedLbs whose zone is on the tiles.
    LbRef finished(int type, int x, int z, int width = 1, int depth = 1) {
        auto lb = building(type, x, z, width, depth);
        lb->placed = true;
        lb->constCompleted = true;
        cs().placedLbs.push_back(lb);
        cs().changeAccess(*lb, 1);
        return lb;
    }
};

}  // namespace nc::test
