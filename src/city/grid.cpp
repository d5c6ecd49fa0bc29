/*
 * Turns the city map image into the tile grid that buildings stand on, one pixel to a tile.
 * gridSizeOf vets the image and finds the side of the square map, readGridImg paints the tiles
 * from the pixels' red values, and gridSetup then adds heights by casting rays into the scene.
 * Problems travel as text in `why`, where an empty text means success. Later access goes through
 * tileAt, whose bounds check lets markFootprint occupy or free tiles without checks of its own.
 */
#include "city/grid.hpp"

#include <string>

#include "city/city_scene.hpp"
#include "city/construction_script.hpp"
#include "platform/services.hpp"
#include "records/rounding.hpp"
#include "records/zone_codes.hpp"

namespace nc {

namespace {

// The map's side: the image's width, or the first black pixel of its first row.
int declaredGridSize(const platform::Image& img) {
    // Only the red channel is compared. If the first match is at x = 40, columns 0 to 39 form the
    // map and the side is 40.
    for (int x = 0; x < img.width; ++x) {
        if (img.pixel(x, 0).r == nothingCol.r) {
            return x;
        }
    }
    return img.width;
}

std::string imageProblem(const platform::Image& img) {
    if (img.width <= 0 || img.height <= 0) {
        return "it is empty";
    }
    // Four bytes per pixel, so a 64 by 64 image needs 16384. Checked before any pixel is read, as
    // a shorter buffer would be read past its end.
    if (img.rgba.size() != static_cast<std::size_t>(img.width) * img.height * 4) {
        return "its pixels do not match its size";
    }
    return {};
}

// Why the image cannot hold a map of `size` tiles a side; empty when it can.
std::string sizeProblem(const platform::Image& img, int size) {
    if (size == 0) {
        return "its first pixel is black, so the map has no tiles";
    }
    if (size > largestGridSize) {
        return "it is " + std::to_string(size) + " tiles wide, more than the " +
               std::to_string(largestGridSize) + " a city can hold";
    }
    // The map is square, so a side of 50 does not fit an image 48 pixels tall. The width needs no
    // such check, because the side was found within it.
    if (img.height < size) {
        return "its first row declares " + std::to_string(size) + " tiles but it is only " +
               std::to_string(img.height) + " pixels tall";
    }
    return {};
}

// The map colour a tile shows, as the tile it produces; false for a colour no map uses.
bool paint(Tile& tile, unsigned char red, bool& usable) {
    // Assumed usable until a branch says otherwise; the flag feeds only the count of land tiles,
    // not the tile itself.
    usable = true;
    if (red == wet0Col.r) {
        // dry land: nothing to mark
    } else if (red == wet1Col.r) {
        tile.resource = ground::moist;
    } else if (red == wet2Col.r) {
        tile.resource = ground::wet;
    } else if (red == waterCol.r) {
        tile.resource = ground::water;
        tile.alwaysBlocked = true;
        usable = false;
    } else if (red == blockCol.r) {
        tile.alwaysBlocked = true;
        usable = false;
    } else if (red == stoneCol.r) {
        tile.resource = ground::stone;
    } else if (red == copperCol.r) {
        tile.resource = ground::copper;
    } else {
        // The tile keeps its default values and is left out of the usable count.
        usable = false;
        return false;
    }
    return true;
}

float toThousandths(double value) {
    // Rounds to three decimals, so 1.23456 becomes 1234.56, then 1235, then 1.235.
    return static_cast<float>(roundHalfEven(value * 1000.0) / 1000.0);
}

}  // namespace

int gridSizeOf(const platform::Image& img, std::string& why) {
    why = imageProblem(img);
    // The first row is scanned only once the image has passed imageProblem. A result of 0 always
    // comes with a reason in `why`.
    const int size = why.empty() ? declaredGridSize(img) : 0;
    if (why.empty()) {
        why = sizeProblem(img, size);
    }
    return why.empty() ? size : 0;
}

int cityMapGridSize(const std::string& mapName, std::string& why) {
    platform::Image map;
    if (!platform::Services::r->assets().loadImage(cityMapFile(mapName), map, why)) {
        return 0;
    }
    return gridSizeOf(map, why);
}

bool ConstructionScript::readGridImg(const platform::Image& img) {
    auto& log = platform::Services::r->log();
    std::string why;
    const int size = gridSizeOf(img, why);
    if (!why.empty()) {
        log.write("The city map cannot be read: " + why);
        // An emptied grid makes tileAt return null for every position, so no tiles of an earlier
        // map linger.
        tileGrid.clear();
        gridSize = 0;
        return false;
    }
    gridSize = size;
    // The outer vector holds the columns by x, and each column is indexed by z.
    tileGrid.assign(static_cast<std::size_t>(gridSize), std::vector<Tile>());
    int usableTiles = 0;
    for (int x = 0; x < gridSize; ++x) {
        auto& column = tileGrid[static_cast<std::size_t>(x)];
        column.reserve(static_cast<std::size_t>(gridSize));
        for (int z = 0; z < gridSize; ++z) {
            Tile tile;
            bool usable = false;
            // An unknown colour is logged and reading goes on; it does not fail the map.
            if (!paint(tile, img.pixel(x, z).r, usable)) {
                log.write("unidentified color in pixel x" + std::to_string(x) + " z" +
                          std::to_string(z));
            }
            usableTiles += usable ? 1 : 0;
            column.push_back(tile);
        }
    }
    log.write(std::to_string(usableTiles) + " usable land tiles");
    return true;
}

bool ConstructionScript::gridSetup(const CityScene& cityScene) {
    // The tiles must exist first, as the loop below reads alwaysBlocked and writes heights into
    // them.
    if (!readGridImg(cityMap)) {
        return false;
    }
    // The parameter hides the member of the same name, hence `this->`.
    this->cityScene = cityScene;
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            auto& tile = tileGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
            if (tile.alwaysBlocked) {
                tile.height = 0;
                continue;
            }
            // A ray straight down onto the tile centre; a miss leaves the height at 0.
            const auto hit =
                cityScene.castDown(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f);
            if (hit) {
                // The small offset is taken off before rounding: a hit at 2.5 is stored as 2.49.
                tile.height = toThousandths(static_cast<double>(*hit) - 0.01);
            }
        }
    }
    return true;
}

// Returns null outside the grid, so callers must test the result. The pointer lasts only until
// readGridImg rebuilds the grid.
Tile* ConstructionScript::tileAt(int x, int z) {
    if (x < 0 || z < 0 || x >= static_cast<int>(tileGrid.size())) {
        return nullptr;
    }
    auto& column = tileGrid[static_cast<std::size_t>(x)];
    if (z >= static_cast<int>(column.size())) {
        return nullptr;
    }
    return &column[static_cast<std::size_t>(z)];
}

const Tile* ConstructionScript::tileAt(int x, int z) const {
    // Casting const away is harmless here, since the other overload modifies nothing and its
    // result is handed out as const again.
    return const_cast<ConstructionScript*>(this)->tileAt(x, z);
}

void ConstructionScript::markFootprint(const LocalBuilding& lb, bool built) {
    // Covers xPos up to xPos + width - 1: a width of 3 at 5 marks 5, 6 and 7. Parts beyond the map
    // are skipped.
    for (int x = lb.xPos; x < lb.xPos + lb.width; ++x) {
        for (int z = lb.zPos; z < lb.zPos + lb.depth; ++z) {
            if (Tile* tile = tileAt(x, z)) {
                tile->clear = !built;
                tile->building = built;
                // Cleared in both directions, so a freed tile does not regain a road it had before
                // the building.
                tile->hasRoad = false;
            }
        }
    }
}

}  // namespace nc
