// Time per frame of the game in its window: an empty Zawty beside one with 400 buildings, ten
// walkers and a zone overlay. Needs a display; under Xvfb with software GL:
//   xvfb-run -s "-screen 0 1280x720x24" build/release/app/frame_bench
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "game.hpp"
#include "presentation/camera_script.hpp"
#include "presentation/walker_script.hpp"
#include "records/building_types.hpp"
#include "records/zone_codes.hpp"

namespace {

// One folder per run, so that two benchmarks side by side never clear each other's; gone at exit.
struct BenchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("nilecrest-frame-bench-" + std::to_string(getpid()));
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::filesystem::path freshFolder() {
    static BenchFolder folder;
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directories(folder.path);
    return folder.path;
}

std::unique_ptr<nc::app::Game> openGame() {
    nc::app::GameOptions options;
    options.dataFolder = freshFolder();
    options.frames = 1;  // no vertical sync: frames as fast as they go
    auto game = std::make_unique<nc::app::Game>(options);
    std::string error;
    int status = 0;
    if (!game->open(error, status)) {
        std::cerr << "frame_bench: " << error << "\n";
        std::exit(1);
    }
    return game;
}

// Fills the city with `count` buildings of a few types, as the build bar places them.
int fillCity(int count) {
    auto& cs = *nc::ConstructionScript::r;
    auto& store = *nc::InventoryScript::r;
    store.changeStockpileCap(999, true);
    // Topped up before each placement: the store holds too little for 400 buildings at once.
    const auto topUp = [&store] {
        store.changeTreasury(10000 - store.items.treasury, false);
        for (const char* good : {"clay", "brick", "stone"}) {
            store.changeStockpile(good, 300 - *store.items.stockpileOf(good), false);
        }
    };
    static const int types[] = {
        nc::bld::hut,  nc::bld::hut,    nc::bld::hut,  nc::bld::grainFarm, nc::bld::clayPit,
        nc::bld::well, nc::bld::market, nc::bld::palm, nc::bld::hut,       nc::bld::warehouse};
    int placed = 0;
    for (int z = 2; z < cs.gridSize - 4 && placed < count; z += 3) {
        for (int x = 2; x < cs.gridSize - 4 && placed < count; x += 3) {
            topUp();
            const int type = types[(x + z) % 10];
            cs.selectedBld = type;
            cs.build();
            if (!cs.constructing) {
                continue;
            }
            nc::CameraScript::r->viewCentre = {x + cs.instBps->xOffset, 0, z + cs.instBps->zOffset};
            cs.instBps->update();
            const auto before = cs.placedLbs.size();
            cs.confirmBld();
            if (cs.constructing) {
                cs.cancelBld();
            }
            placed += cs.placedLbs.size() > before ? 1 : 0;
        }
    }
    // A month roll completes the sites; the households send their walkers out.
    cs.finishAllConst();
    cs.closeBldCatPanel(false);
    auto& time = *nc::TimeScript::r;
    for (const int month = time.totalMonths; time.totalMonths == month;) {
        time.dayTick();
    }
    return placed;
}

// One frame, drawn to its end and shown.
void drawFrame(nc::app::Game& game) {
    game.frame(1.0 / 30);
    glFinish();
    game.present();
}

void runFrames(benchmark::State& state, nc::app::Game& game) {
    for (auto _ : state) {
        drawFrame(game);
    }
}

// From opening the game (its scene, window, fonts and music) to its first frame drawn, with a
// fresh data folder each time: what a player waits for after launching it, less the loading of
// the program itself.
void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto game = openGame();
        drawFrame(*game);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// The frame in which the building menu first shows: the one that paints the buttons' pictures.
void BM_MenuFirstShowing(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = openGame();
        drawFrame(*game);
        nc::ConstructionScript::r->openBldCatPanel();
        nc::ConstructionScript::r->openCat(1);
        state.ResumeTiming();
        drawFrame(*game);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuFirstShowing)->Unit(benchmark::kMillisecond)->Iterations(10);

// The argument is the quality level; 2 is where every first run starts.
void BM_EmptyFrame(benchmark::State& state) {
    auto game = openGame();
    nc::GlobalScript::r->display.qualityLevel = static_cast<int>(state.range(0));
    runFrames(state, *game);
}
BENCHMARK(BM_EmptyFrame)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_BusyFrame(benchmark::State& state) {
    auto game = openGame();
    nc::GlobalScript::r->display.qualityLevel = static_cast<int>(state.range(0));
    const int placed = fillCity(400);
    nc::ConstructionScript::r->displayZone(nc::zoneDisplay::market, false, true);
    nc::CameraScript::r->setStartCam("Zawty");
    state.counters["buildings"] = placed;
    state.counters["walkers"] = static_cast<double>(nc::WalkerScript::r->walkers.size());
    runFrames(state, *game);
}
BENCHMARK(BM_BusyFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
