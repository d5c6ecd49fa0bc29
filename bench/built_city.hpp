#pragma once

// A grown city of the Djanet campaign, set down building by building through the build path
// (menu, build button, ghost, confirm) on the real map, then finished and settled: per ten
// buildings three huts, a market, two wells and a palm side by side, and two clay pits and a
// grain farm on wet land elsewhere; every household in reach of a market and a well and
// employed (as many jobs as workers).

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "platform/services.hpp"
#include "presentation/camera_script.hpp"
#include "save/save_file.hpp"
#include "scene/scene.hpp"

namespace nc::bench {

// A data folder of its own for one benchmark, removed afterwards.
class BenchFolder {
  public:
    explicit BenchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("nilecrest-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline SceneOptions sceneIn(const BenchFolder& folder) {
    SceneOptions o;
    o.dataFolder = folder.path();
    return o;
}

// The catalogue's numbers of the types the city is made of.
namespace kind {
constexpr int hut = 0;
constexpr int market = 3;
constexpr int palm = 5;
constexpr int grainFarm = 6;
constexpr int clayPit = 13;
constexpr int well = 21;
}  // namespace kind

struct UnitPart {
    int type;
    int dx;
    int dz;
};

// Seven buildings in 8 x 4 tiles: the market's reach covers the huts, the wells' too.
constexpr UnitPart unitParts[] = {
    {kind::market, 0, 0}, {kind::hut, 3, 0},  {kind::hut, 5, 0},  {kind::hut, 3, 2},
    {kind::well, 7, 0},   {kind::well, 7, 1}, {kind::palm, 5, 2},
};
// A job for each of the unit's three households, on whatever wet land is left.
constexpr int unitWorkplaces[] = {kind::clayPit, kind::clayPit, kind::grainFarm};
// Whether the building could stand at (x, z): clear land, and the ground water or wet land its
// type needs. The build path checks again; this only finds the places worth trying.
inline bool groundFits(int type, int x, int z) {
    const auto& cs = *ConstructionScript::r;
    const Building& bt = cs.bldTypes[static_cast<std::size_t>(type)];
    if (x <= 0 || z <= 0 || x + bt.width > cs.gridSize - 1 || z + bt.depth > cs.gridSize - 1) {
        return false;
    }
    bool resource = bt.zoneReq == 99;
    for (int i = x; i < x + bt.width; ++i) {
        for (int j = z; j < z + bt.depth; ++j) {
            const Tile* t = cs.tileAt(i, j);
            if (!t || !t->clear || t->alwaysBlocked) {
                return false;
            }
            resource = resource || t->resource == bt.zoneReq ||
                       (type == kind::well && t->resource == bt.zoneReq + 1);
        }
    }
    return resource;
}

inline bool unitFits(int x, int z) {
    for (const UnitPart& part : unitParts) {
        if (!groundFits(part.type, x + part.dx, z + part.dz)) {
            return false;
        }
    }
    return true;
}

// The player's way: choose the type, press build, move the view until the ghost stands at
// (x, z), confirm.
inline void placeThroughBuildPath(int type, int x, int z) {
    auto& cs = *ConstructionScript::r;
    auto& items = InventoryScript::r->items;
    items.treasury = 30000;
    items.clayStockpile = items.brickStockpile = items.stoneStockpile = 300;
    items.stockpileCapacity = 999;
    items.currentStockpile = static_cast<std::int16_t>(items.stockpileSum());
    const std::size_t before = cs.placedLbs.size();
    cs.selectedBld = type;
    cs.selectBld(type);
    cs.build();
    if (!cs.constructing || !cs.instBps) {
        throw std::runtime_error("the build button refused type " + std::to_string(type));
    }
    auto& camera = *CameraScript::r;
    camera.viewCentre.x = static_cast<float>(x) + cs.instBps->xOffset;
    camera.viewCentre.z = static_cast<float>(z) + cs.instBps->zOffset;
    cs.instBps->update();
    cs.confirmBld();
    if (cs.placedLbs.size() != before + 1) {
        throw std::runtime_error("type " + std::to_string(type) + " could not stand at " +
                                 std::to_string(x) + " " + std::to_string(z));
    }
}

// Day ticks until the month rolls.
inline void rollMonth() {
    auto& time = *TimeScript::r;
    const int month = time.totalMonths;
    while (time.totalMonths == month) {
        time.dayTick();
    }
}

// The Djanet campaign at its third episode, nine years in, with `buildings` (a multiple of ten)
// placed, finished and settled for a month; the store holds goods for years.
inline void buildCity(int buildings) {
    auto& global = *GlobalScript::r;
    global.selectedCamp = "Djanet campaign";
    global.startCamp();
    global.closeEpisodePanel();
    global.currentCampaign.currentEpisodeIndex = 2;
    global.applyEpisode(false);
    TimeScript::r->loadTime(30 * 12 * 9);
    TimeScript::r->play = true;

    auto& cs = *ConstructionScript::r;
    const std::size_t before = cs.placedLbs.size();
    const int units = buildings / 10;
    int placedUnits = 0;
    for (int z = 1; z < cs.gridSize && placedUnits < units; ++z) {
        for (int x = 1; x < cs.gridSize && placedUnits < units; ++x) {
            if (!unitFits(x, z)) {
                continue;
            }
            for (const UnitPart& part : unitParts) {
                placeThroughBuildPath(part.type, x + part.dx, z + part.dz);
            }
            ++placedUnits;
        }
    }
    // Land only fills up, so each type's search goes on where its last one stopped.
    std::map<int, int> searchFrom;
    for (int unit = 0; unit < placedUnits; ++unit) {
        for (const int type : unitWorkplaces) {
            int& at = searchFrom[type];
            while (at < cs.gridSize * cs.gridSize &&
                   !groundFits(type, at % cs.gridSize, at / cs.gridSize)) {
                ++at;
            }
            if (at == cs.gridSize * cs.gridSize) {
                break;
            }
            placeThroughBuildPath(type, at % cs.gridSize, at / cs.gridSize);
        }
    }
    if (cs.placedLbs.size() - before != static_cast<std::size_t>(buildings)) {
        throw std::runtime_error("the map holds fewer than " + std::to_string(buildings) +
                                 " buildings");
    }
    cs.finishAllConst();
    auto& items = InventoryScript::r->items;
    items.stockpileCapacity = 999;
    items.foodStockpile = 800;
    items.linnenStockpile = items.potteryStockpile = 40;
    items.clayStockpile = items.brickStockpile = items.stoneStockpile = 20;
    items.currentStockpile = static_cast<std::int16_t>(items.stockpileSum());
    rollMonth();  // every building completes
    rollMonth();  // and lives its first ordinary month
    for (const LbRef& lb : cs.placedLbs) {
        if (lb->type == kind::hut && (!lb->active || !lb->employed || lb->unhappy != 0)) {
            throw std::runtime_error("the household at " + lb->id + " is not settled");
        }
    }
}

// The file of the city's current state in the data folder: the one name a load reads here.
inline std::filesystem::path citySlot() {
    return saveFileName(platform::Services::r->dataFolder(), "Djanet", GlobalScript::currentSave)
        .value();
}

// The current state kept beside the city's files under `name`, for `loadCity`.
inline std::filesystem::path keepCity(const std::string& name) {
    GlobalScript::r->save(GlobalScript::currentSave);
    if (GlobalScript::r->saveFailureTold) {
        throw std::runtime_error("the city could not be saved");
    }
    const auto kept = platform::Services::r->dataFolder() / (name + ".sav");
    std::filesystem::copy_file(citySlot(), kept, std::filesystem::copy_options::overwrite_existing);
    return kept;
}

inline void putInSlot(const std::filesystem::path& kept) {
    std::filesystem::copy_file(kept, citySlot(), std::filesystem::copy_options::overwrite_existing);
}

// Loads the city's current state, as the game does at start.
inline void loadSlot() {
    auto& log = platform::Services::r->log();
    const std::string name = citySlot().filename().string();
    GlobalScript::r->load(name, true, "", false);
    // A file the reader refuses leaves another state playing: no figure would be the city's.
    if (log.lines().empty() || log.lines().back() != "Loaded '" + name + "' successfully") {
        throw std::runtime_error("could not load " + name + ": " +
                                 (log.lines().empty() ? "" : log.lines().back()));
    }
    TimeScript::r->play = true;
}

inline void loadCity(const std::filesystem::path& kept) {
    putInSlot(kept);
    loadSlot();
}

}  // namespace nc::bench
