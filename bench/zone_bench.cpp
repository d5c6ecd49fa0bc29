/*
 * Times the drawing of zone overlays on a full city that buildCity lays out the same way for each
 * benchmark. The scene comes first, since it provides the construction manager that buildCity
 * fills. Three benchmarks call displayZone and read zoneContainer; the fourth redraws a ghost's
 * zone into zoneContainerB. Passes repeat the same call with no clearing between them, and the
 * counters describe what the last pass left.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "city/construction_script.hpp"
#include "city/grid.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"
#include "scene/scene.hpp"

namespace {

nc::SceneOptions benchOptions() {
    nc::SceneOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "nilecrest-bench";
    options.gameStart = false;  // the managers alone, without a campaign
    return options;
}

// A full 100 × 100 city: a river, terraced ground, and 400 finished buildings on a 5-tile
// lattice, with markets, wells and obelisks among the houses.
void buildCity(nc::ConstructionScript& cs) {
    constexpr int size = 100;
    nc::platform::Image img(size, size);
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) {
            // Water is tested first, so column 50 is river along its whole length, also where it
            // crosses a stone row. Stone lies at z = 0, 17, 34, 51, 68 and 85.
            img.setPixel(x, z, x == 50 ? nc::waterCol : (z % 17 == 0 ? nc::stoneCol : nc::wet0Col));
        }
    }
    // The grid has to be read before the loop below, which tests and changes its tiles.
    cs.readGridImg(img);
    for (int x = 0; x < size; ++x) {
        for (int z = 0; z < size; ++z) {
            if (!cs.tileGrid[x][z].alwaysBlocked) {
                // The integer division makes four terraces of 25 rows: z = 60 gives 2, so height
                // 0.4. Tiles that are always blocked keep the height they have.
                cs.tileGrid[x][z].height = 0.2f * static_cast<float>(z / 25);
            }
        }
    }
    int n = 0;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j, ++n) {
            auto lb = std::make_shared<nc::LocalBuilding>();
            // The first match wins: 91 divides by 7 and 13 and becomes a well, 130 a market. This
            // gives 40 markets, 52 wells, 23 obelisks and 285 huts. As n is 20 * i + j, the
            // markets stand in the two rows j = 0 and j = 10.
            lb->type = n % 10 == 0   ? nc::bld::market
                       : n % 7 == 0  ? nc::bld::well
                       : n % 13 == 0 ? nc::bld::obelisk
                                     : nc::bld::hut;
            // Positions run from 1 to 96 in steps of 5, which leaves three free tiles between
            // buildings two tiles wide.
            lb->xPos = static_cast<std::uint8_t>(1 + i * 5);
            lb->zPos = static_cast<std::uint8_t>(1 + j * 5);
            lb->width = 2;
            lb->depth = 2;
            lb->id = std::to_string(lb->xPos) + " " + std::to_string(lb->zPos);
            lb->placed = true;
            lb->constCompleted = true;
            cs.placedLbs.push_back(lb);
            // Adding to the list runs no code of the manager, so the access of each building is
            // entered by a call of its own.
            cs.changeAccess(*lb, 1);
        }
    }
}

// Opening a market's panel: market zones shown and the served buildings tinted.
void BM_ZoneDisplayMarkets(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    auto& cs = *nc::ConstructionScript::r;
    buildCity(cs);
    for (auto _ : state) {
        // The last argument is true only in this benchmark, the one that also counts the tinted
        // buildings.
        cs.displayZone(nc::zoneDisplay::market, false, true);
        benchmark::DoNotOptimize(cs.zoneContainer.tiles.data());
    }
    state.counters["pieces"] = static_cast<double>(cs.zoneContainer.tiles.size());
    state.counters["tinted"] = static_cast<double>(cs.zoneTintedBlds.size());
}
BENCHMARK(BM_ZoneDisplayMarkets)->Unit(benchmark::kMicrosecond);

// A mansion's ghost: all seven combinations of kinds.
void BM_ZoneDisplayAllKinds(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    auto& cs = *nc::ConstructionScript::r;
    buildCity(cs);
    for (auto _ : state) {
        cs.displayZone(nc::zoneDisplay::allKinds, false, false);
        benchmark::DoNotOptimize(cs.zoneContainer.tiles.data());
    }
    state.counters["pieces"] = static_cast<double>(cs.zoneContainer.tiles.size());
}
BENCHMARK(BM_ZoneDisplayAllKinds)->Unit(benchmark::kMicrosecond);

// A quarry's ghost: the stone deposits, blinking.
void BM_ZoneDisplayDeposits(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    auto& cs = *nc::ConstructionScript::r;
    buildCity(cs);
    for (auto _ : state) {
        // The kind passed here is a ground code, not one of the zoneDisplay values, and the second
        // argument is true only here.
        cs.displayZone(nc::ground::stone, true, false);
        benchmark::DoNotOptimize(cs.zoneContainer.tiles.data());
    }
    state.counters["pieces"] = static_cast<double>(cs.zoneContainer.tiles.size());
}
BENCHMARK(BM_ZoneDisplayDeposits)->Unit(benchmark::kMicrosecond);

// The market ghost's own zone, redrawn on every move.
void BM_ZoneLiveUpdate(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    auto& cs = *nc::ConstructionScript::r;
    buildCity(cs);
    // The ghost never enters placedLbs, so the city stays at its 400 buildings. It also stays at
    // one place: each pass redraws the same zone, near the river at x = 50.
    auto ghost = std::make_shared<nc::LocalBuilding>();
    ghost->type = nc::bld::market;
    ghost->xPos = 47;
    ghost->zPos = 47;
    ghost->width = 2;
    ghost->depth = 2;
    for (auto _ : state) {
        cs.displayZoneLiveUpdate(*ghost);
        benchmark::DoNotOptimize(cs.zoneContainerB.tiles.data());
    }
    state.counters["pieces"] = static_cast<double>(cs.zoneContainerB.tiles.size());
}
BENCHMARK(BM_ZoneLiveUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
