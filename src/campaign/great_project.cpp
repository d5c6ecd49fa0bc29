/*
 * Brings the great project's blocks, percentage and blocked tiles into line with the units of
 * progress held in the inventory. updateGreatProject shows the blocks reached so far, works out
 * the share done and, at the last block, marks the project complete, announces it and has the
 * goals checked. The block list has to be filled by buildGreatProjectContainer beforehand. When
 * called for a load it reaches the same state without animation or messages.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "campaign/global_script.hpp"
#include "campaign/great_project.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "platform/services.hpp"
#include "presentation/standard_colors.hpp"
#include "presentation/ui_script.hpp"
#include "records/rounding.hpp"

namespace nc {

namespace {

using TileXZ = std::pair<int, int>;

// Men-nefer's project closes the street in front of it as soon as building starts.
constexpr std::array<TileXZ, 4> menNeferWorksTiles = {{{40, 28}, {41, 28}, {42, 28}, {43, 28}}};

// One unbroken line of tiles from (18, 20) to (27, 12), taken only when the project is complete.
constexpr std::array<TileXZ, 24> abdjuMonumentTiles = {{
    {18, 20}, {18, 21}, {18, 22}, {18, 23}, {19, 23}, {20, 23}, {21, 23}, {22, 23},
    {23, 23}, {24, 23}, {25, 23}, {25, 22}, {25, 21}, {25, 20}, {25, 19}, {25, 18},
    {25, 17}, {25, 16}, {25, 15}, {26, 15}, {27, 15}, {27, 14}, {27, 13}, {27, 12},
}};

constexpr std::array<TileXZ, 11> menNeferMonumentTiles = {{
    {35, 23},
    {35, 24},
    {35, 25},
    {35, 26},
    {35, 27},
    {35, 28},
    {35, 29},
    {35, 30},
    {35, 31},
    {35, 32},
    {35, 33},
}};

// Tiles for which tileAt gives null are skipped. Setting the flags twice changes nothing, so each
// update may call this again.
void occupy(std::span<const TileXZ> tiles) {
    for (const auto& [x, z] : tiles) {
        if (Tile* tile = ConstructionScript::r->tileAt(x, z)) {
            tile->hasRoad = true;
            tile->building = true;
        }
    }
}

void riseBlock(std::size_t index) {
    auto& block = GlobalScript::r->greatProjectContainer.blocks[index];
    const Vec3 rest = block.restPosition;
    block.position = {rest.x, rest.y - GlobalScript::blockRiseDepth, rest.z};
    platform::Services::r->scheduler().tweenMove(
        block.position, rest,
        {.duration = GlobalScript::blockRiseSeconds, .tag = GlobalScript::greatProjectTweenTag},
        [index](Vec3 at) {
            // The block is looked up by index on each step, since a reference into the vector
            // would dangle once the list is cleared; the size test covers a shorter list.
            auto& blocks = GlobalScript::r->greatProjectContainer.blocks;
            if (index < blocks.size()) {
                blocks[index].position = at;
            }
        });
}

void announceCompletion(const std::string& cityName) {
    auto& store = *InventoryScript::r;
    store.changeAuthority(10, true);
    // Read after the gain, so the old figure is worked back from it: 60 now is shown as 50 >> 60.
    const int authority = store.items.authority;
    UIScript::r->message(greatProjectTitle(cityName) + " complete!",
                         "The people rejoice on this splendid day because you have completed a "
                         "truly great project in the city!",
                         0,
                         std::string("+10 authority <sprite=9>\n") +
                             StandardColors::r->lightGreyTxt + std::to_string(authority - 10) +
                             "  >>  " + std::to_string(authority),
                         true);
}

}  // namespace

// A city without a project has nothing to bring up to date. A project of the foundation alone
// is complete from the start rather than a division by zero.
void GlobalScript::updateGreatProject(bool fromLoad) {
    auto& blocks = greatProjectContainer.blocks;
    if (blocks.empty()) {
        return;
    }
    const int units = InventoryScript::r->items.greatProjProgress;
    const int last = static_cast<int>(blocks.size()) - 1;
    const std::string& cityName = currentEpisode().cityName;
    // The sandbox suffix is dropped so that a sandbox blocks the same tiles as its city.
    const std::string city = projectCity(cityName);

    // Block 0 is the foundation and needs no units, so 3 units show blocks 0 to 3. The second
    // bound keeps surplus units from running past the list.
    for (int i = 0; i <= units && i <= last; ++i) {
        if (city == "Men-nefer" && i >= 1) {
            occupy(menNeferWorksTiles);
        }
        auto& block = blocks[static_cast<std::size_t>(i)];
        // Only a block that was still hidden rises; those already shown are left alone on later
        // updates.
        if (!block.shown) {
            block.shown = true;
            if (!fromLoad) {
                riseBlock(static_cast<std::size_t>(i));
            }
        }
    }

    // The foundation is not counted: with 5 blocks `last` is 4, so 1 unit gives 25 percent, and 6
    // units give 150, capped at 100.
    const float share = last == 0 ? 1.0f : static_cast<float>(units) / static_cast<float>(last);
    greatProjProg = std::min(100, roundHalfEven(share * 100.0f));

    if (units < last) {
        greatProjectComplete = false;
    } else {
        canBuildGreatProject = false;
        greatProjectComplete = true;
        if (city == "Abdju") {
            occupy(abdjuMonumentTiles);
        } else if (city == "Men-nefer") {
            occupy(menNeferMonumentTiles);
        }
        // Units beyond the last block earn no second reward and no goal check. The flags and tiles
        // above are already set by then, so a load in this state still gets them.
        if (units > last) {
            if (!fromLoad) {
                UIScript::r->infoBox("Great project already complete!", 0, 0);
            }
            return;
        }
        if (!fromLoad) {
            announceCompletion(cityName);
        }
    }
    checkgoals();
}

void GlobalScript::testGreatProj() {
    InventoryScript::r->changeGreatProjProgress(1);
}

}  // namespace nc
