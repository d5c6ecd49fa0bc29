/*
 * Keeps running counts of market, well and fancy service on the map's tiles and tells the player
 * whether the household being placed is served. A building with a service zone changes one count
 * on tiles in and around its footprint, and a household has access when a tile under it has that
 * count above zero. Both sides find the count through the same name lookup, so they agree on what
 * a kind means. Because these are counts and not flags, overlapping zones can come and go
 * independently.
 */
#include <algorithm>
#include <string>

#include "city/construction_lifecycle.hpp"
#include "city/construction_script.hpp"
#include "platform/services.hpp"
#include "presentation/standard_colors.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"

namespace nc {

namespace {

// The tile count that a kind of service zone adds to; null for a name that is no kind.
std::int8_t Tile::*accessCount(const std::string& kind) {
    if (kind == zone::market) {
        return &Tile::marketAccess;
    }
    if (kind == zone::well) {
        return &Tile::wellAccess;
    }
    if (kind == zone::fancy) {
        return &Tile::fancyAccess;
    }
    return nullptr;
}

}  // namespace

void ConstructionScript::changeAccess(const LocalBuilding& lb, std::int8_t amount) {
    if (lb.type >= bldTypes.size()) {
        platform::Services::r->log().write("changeAccess: building " + lb.id + " has no type " +
                                           std::to_string(lb.type));
        return;
    }
    const Building& type = bldTypes[lb.type];
    const int s = type.zoneSize;
    const auto count = accessCount(type.zoneType);
    // Buildings without a service zone leave here, before the loop would go through a null member
    // pointer.
    if (s == 0 || !count) {
        return;
    }
    // Row and column 0 are never covered.
    const int xLast = std::min(lb.xPos + lb.width + s - 1, gridSize - 1);
    const int zLast = std::min(lb.zPos + lb.depth + s - 1, gridSize - 1);
    // The zone reaches s tiles past each side of the footprint: with xPos 10, width 2 and s 3, x
    // runs from 7 to 14.
    for (int x = std::max(1, lb.xPos - s); x <= xLast; ++x) {
        for (int z = std::max(1, lb.zPos - s); z <= zLast; ++z) {
            Tile* tile = tileAt(x, z);
            if (tile && !tile->alwaysBlocked) {
                tile->*count = static_cast<std::int8_t>(tile->*count + amount);
            }
        }
    }
}

bool ConstructionScript::checkAccess(const LocalBuilding& lb, const std::string& type) const {
    const auto count = accessCount(type);
    if (!count) {
        platform::Services::r->log().write("Error: 'type' not correct");
        return false;
    }
    for (int x = lb.xPos; x < lb.xPos + lb.width; ++x) {
        for (int z = lb.zPos; z < lb.zPos + lb.depth; ++z) {
            const Tile* tile = tileAt(x, z);
            // One covered tile is enough, so a house that merely touches the edge of a zone has
            // access.
            if (tile && tile->*count > 0) {
                return true;
            }
        }
    }
    return false;
}

void ConstructionScript::updateAccessText() {
    if (!constructing || !instLb) {
        accessText.text.clear();
        return;
    }
    const int type = instLb->type;
    if (!isHousehold(type)) {
        accessText.text.clear();
        return;
    }
    const auto answer = [&](const char* kind) {
        const auto& colors = *StandardColors::r;
        return checkAccess(*instLb, kind) ? std::string(colors.goodGreenTxt) + "Yes</color>"
                                          : std::string(colors.badRedTxt) + "No</color>";
    };
    std::string text = "Market   " + answer(zone::market) + "\nWell    " + answer(zone::well);
    // Only these two household types get the third line.
    if (type == bld::residence || type == bld::mansion) {
        text += "\nFancy    " + answer(zone::fancy);
    }
    accessText.text = text;
}

}  // namespace nc
