/*
 * Draws zones as flat pieces laid over the map. displayZone() fills zoneContainer from the access
 * counts and resources of the tiles, while displayZoneLiveUpdate() fills zoneContainerB from one
 * record's position and reach. A piece starts one tile long and grows along z while the next tile
 * shows alike at the same height, so lastZoneTile and lastZoneTileLive must index the newest
 * piece. clearZone() empties both containers, resets those indexes and ends the blinking.
 */
#include <algorithm>
#include <array>
#include <string>

#include "city/construction_script.hpp"
#include "platform/services.hpp"
#include "records/zone_codes.hpp"

namespace nc {

namespace {

// displayZone() adds the step under this name and clearZone() removes it by the same name.
const std::string zoneFlashStep = "zoneFlash";

// Service kinds as bits, so that a tile's combination of kinds is one small number.
constexpr std::uint8_t marketBit = 1;
constexpr std::uint8_t wellBit = 2;
constexpr std::uint8_t fancyBit = 4;
// The three kinds add up to at most 7, so 8 is free for the deposit mark and is the last index of
// modelOf.
constexpr std::uint8_t resourceMark = 8;

// The model of each combination of kinds, indexed by its bits; the last entry is the deposit mark.
constexpr std::array<ZoneModel, 9> modelOf{
    ZoneModel::resourceZone,  // unused: no kind
    ZoneModel::marketZone,          ZoneModel::wellZone,        ZoneModel::marketWellZone,
    ZoneModel::fancyZone,           ZoneModel::marketFancyZone, ZoneModel::wellFancyZone,
    ZoneModel::marketWellFancyZone, ZoneModel::resourceZone,
};

// The kinds a display code shows; 0 for a code that marks the tiles of one resource instead.
std::uint8_t kindsShown(std::uint8_t code) {
    switch (code) {
        case zoneDisplay::market:
            return marketBit;
        case zoneDisplay::well:
            return wellBit;
        case zoneDisplay::fancy:
            return fancyBit;
        case zoneDisplay::marketAndWell:
            return marketBit | wellBit;
        case zoneDisplay::allKinds:
            return marketBit | wellBit | fancyBit;
        default:
            return 0;
    }
}

// How a tile shows under a display code: 0 not at all, else its combination of kinds, or the
// deposit mark.
std::uint8_t shownAs(const Tile& tile, std::uint8_t code, std::uint8_t kinds) {
    // Without service kinds the code itself is the resource to look for.
    if (kinds == 0) {
        return tile.resource == code ? resourceMark : 0;
    }
    const std::uint8_t has = (tile.marketAccess >= 1 ? marketBit : 0) |
                             (tile.wellAccess >= 1 ? wellBit : 0) |
                             (tile.fancyAccess >= 1 ? fancyBit : 0);
    // The mask drops services the display does not ask for: a tile with market and fancy access
    // (5) under the market and well display (3) shows as market (1).
    return has & kinds;
}

}  // namespace

void ConstructionScript::instZoneTile(int x, int z, ZoneModel model) {
    zoneContainer.tiles.push_back({x, tileGrid[x][z].height + 0.06f, z, 1, model});
    lastZoneTile = static_cast<int>(zoneContainer.tiles.size()) - 1;
}

void ConstructionScript::extendZoneTile() {
    if (lastZoneTile >= 0) {
        ++zoneContainer.tiles[static_cast<std::size_t>(lastZoneTile)].length;
    }
}

void ConstructionScript::displayZone(std::uint8_t zoneType, bool blink, bool affectBlds) {
    // This also empties the live zone, so a live zone must be drawn after this call, not before
    // it.
    clearZone();
    zoneContainer.shown = true;
    if (blink) {
        // blinkZone() does nothing while the count is 0, so it has to be set for the step to have
        // an effect.
        zoneFlash = 30;
        zoneFlashOn = true;
        platform::Services::r->scheduler().addFixedStep(zoneFlashStep, [this] { blinkZone(); });
    }

    switch (zoneType) {
        case zoneDisplay::market:
            tintedBldMaterial = marketZoneCol;
            break;
        case zoneDisplay::well:
            tintedBldMaterial = fireStationZoneCol;
            break;
        case zoneDisplay::fancy:
            tintedBldMaterial = fancyZoneCol;
            break;
        case zoneDisplay::marketAndWell:
        case zoneDisplay::allKinds:
            tintedBldMaterial = redColor;
            break;
        // A resource code leaves the tint as it was.
        default:
            break;
    }

    const std::uint8_t kinds = kindsShown(zoneType);
    // Buildings are tinted for a single kind only, since checkAccess() is asked about one kind at
    // a time.
    if (affectBlds && (kinds == marketBit || kinds == wellBit || kinds == fancyBit)) {
        const char* kind = kinds == marketBit ? zone::market
                           : kinds == wellBit ? zone::well
                                              : zone::fancy;
        for (const auto& lb : placedLbs) {
            if (lb && lb->constCompleted && checkAccess(*lb, kind)) {
                zoneTintedBlds.push_back(lb->id);
            }
        }
    }

    // Runs of tiles that show alike at one height become one piece along z.
    const int size = std::min(gridSize, static_cast<int>(tileGrid.size()));
    // The last row and column stay undrawn: a size of 100 covers 0 to 98.
    for (int x = 0; x <= size - 2; ++x) {
        const auto& column = tileGrid[static_cast<std::size_t>(x)];
        std::uint8_t before = 0;
        float beforeHeight = 0;
        for (int z = 0; z <= size - 2; ++z) {
            const Tile& tile = column[static_cast<std::size_t>(z)];
            const std::uint8_t shown = shownAs(tile, zoneType, kinds);
            if (shown != 0) {
                // Three tiles that show alike at heights 2, 2 and 3 give one piece of length 2 and
                // a new piece of length 1.
                if (z > 0 && shown == before && tile.height == beforeHeight) {
                    extendZoneTile();
                } else {
                    instZoneTile(x, z, modelOf[shown]);
                }
            }
            // Also noted for a tile that shows nothing: its 0 makes the next shown tile start a
            // new piece.
            before = shown;
            beforeHeight = tile.height;
        }
    }
}

void ConstructionScript::displayZoneLiveUpdate(const LocalBuilding& lb) {
    // Emptied before the checks below, so a type without a zone also wipes the previous live zone.
    zoneContainerB.tiles.clear();
    lastZoneTileLive = -1;
    if (lb.type >= bldTypes.size()) {
        return;
    }
    const Building& type = bldTypes[lb.type];
    const int s = type.zoneSize;
    if (s == 0) {
        return;
    }
    // Any zone type other than well and market is drawn as fancy.
    const ZoneModel model = type.zoneType == zone::well     ? ZoneModel::wellZone
                            : type.zoneType == zone::market ? ZoneModel::marketZone
                                                            : ZoneModel::fancyZone;
    // The zone reaches s tiles beyond each side: xPos 10, width 2 and s 3 cover 7 to 14. It is
    // also cut to leave out the outermost tiles of the map.
    const int xLast = std::min(lb.xPos + lb.width + s - 1, gridSize - 2);
    const int zLast = std::min(lb.zPos + lb.depth + s - 1, gridSize - 2);
    const int zFirst = std::max(1, lb.zPos - s);
    for (int x = std::max(1, lb.xPos - s); x <= xLast; ++x) {
        // Only a piece drawn on the tile just before is stretched: a blocked tile ends the run.
        bool drewBefore = false;
        float beforeHeight = 0;
        for (int z = zFirst; z <= zLast; ++z) {
            const Tile* tile = tileAt(x, z);
            if (!tile || tile->alwaysBlocked) {
                drewBefore = false;
                continue;
            }
            if (drewBefore && tile->height == beforeHeight) {
                ++zoneContainerB.tiles[static_cast<std::size_t>(lastZoneTileLive)].length;
            } else {
                zoneContainerB.tiles.push_back({x, tile->height + 0.1f, z, 1, model});
                lastZoneTileLive = static_cast<int>(zoneContainerB.tiles.size()) - 1;
            }
            drewBefore = true;
            beforeHeight = tile->height;
        }
    }
}

// The count starts at 30 and falls by one each step. The step that finds 11 flips the overlay and
// refills the count, so the overlay changes every 20 steps and the countdown does not reach 0 by
// itself.
void ConstructionScript::blinkZone() {
    if (zoneFlash <= 0) {
        return;
    }
    const int before = zoneFlash--;
    if (before == 11) {
        zoneFlashOn = !zoneFlashOn;
        zoneContainer.shown = !zoneContainer.shown;
        zoneFlash = 30;
    }
}

void ConstructionScript::clearZone() {
    zoneContainer.tiles.clear();
    zoneContainerB.tiles.clear();
    lastZoneTile = -1;
    lastZoneTileLive = -1;
    // Served buildings fall back to their working or idle look.
    zoneTintedBlds.clear();
    // With the count at 0, blinkZone() returns without touching the overlay.
    zoneFlash = 0;
    platform::Services::r->scheduler().removeStep(zoneFlashStep);
}

}  // namespace nc
