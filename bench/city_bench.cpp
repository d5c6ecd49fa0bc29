#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "city/construction_script.hpp"
#include "city/grid.hpp"
#include "presentation/camera_script.hpp"
#include "records/building_types.hpp"
#include "scene/scene.hpp"

namespace {

constexpr int mapSize = 100;

nc::SceneOptions benchOptions() {
    nc::SceneOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "nilecrest-bench";
    options.gameStart = false;  // the managers alone, without a campaign
    return options;
}

// A flat, dry 100 x 100 city at height 1.
void readFlatCity(nc::ConstructionScript& cs) {
    nc::platform::Image img(mapSize, mapSize);
    nc::CityScene terrain;
    terrain.terrainSize = mapSize;
    for (int x = 0; x < mapSize; ++x) {
        for (int z = 0; z < mapSize; ++z) {
            img.setPixel(x, z, nc::wet0Col);
        }
    }
    terrain.cornerHeights.assign((mapSize + 1) * (mapSize + 1), 1.0f);
    cs.cityMap = img;
    cs.gridSetup(terrain);
}

// 400 huts and warehouses, 20 by 20 over x and z from 2 to 81, with paths between them.
void fillWithBuildings(nc::ConstructionScript& cs) {
    std::vector<nc::LbRef> lbs;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j) {
            auto lb = std::make_shared<nc::LocalBuilding>();
            lb->type = (i + j) % 2 == 0 ? nc::bld::hut : nc::bld::warehouse;
            lb->xPos = static_cast<std::uint8_t>(2 + i * 4);
            lb->zPos = static_cast<std::uint8_t>(2 + j * 4);
            lb->id = std::to_string(lb->xPos) + " " + std::to_string(lb->zPos);
            lb->width = cs.bldTypes[lb->type].width;
            lb->depth = cs.bldTypes[lb->type].depth;
            lb->yPos = 1;
            lb->placed = lb->constCompleted = true;
            lbs.push_back(lb);
        }
    }
    cs.insertBlds(lbs);
}

void BM_MakeRoadsFullCity(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    auto& cs = *nc::ConstructionScript::r;
    readFlatCity(cs);
    fillWithBuildings(cs);
    for (auto _ : state) {
        cs.makeRoads();
        benchmark::DoNotOptimize(cs.roadContainer.data());
    }
    state.counters["pieces"] = static_cast<double>(cs.roadContainer.size());
}
BENCHMARK(BM_MakeRoadsFullCity);

// The ghost of a farm moving by one tile every frame beside the full city: the ray, both checks
// over the whole footprint (clear dry land: the ground passes, the resource check finds no wet
// tile) and the tint.
void BM_GhostStep(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    auto& cs = *nc::ConstructionScript::r;
    readFlatCity(cs);
    fillWithBuildings(cs);
    cs.instantiateBld(nc::bld::grainFarm);
    auto& camera = *nc::CameraScript::r;
    float x = 90.5f;
    for (auto _ : state) {
        x = x == 90.5f ? 91.5f : 90.5f;
        camera.viewCentre = {x, 0, 50.5f};
        cs.instBps->update();
        benchmark::DoNotOptimize(cs.canConfirm);
    }
}
BENCHMARK(BM_GhostStep);

}  // namespace
