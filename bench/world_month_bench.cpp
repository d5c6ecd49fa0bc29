// A month of the world beside the city's month, in the grown Djanet city of bench/built_city.hpp:
// Djanet's list has eight cities, as many as any campaign's. The world's month is every city's
// request, trade, army and rebellion step, the tribute and battle checks and the reward, once
// without and once with the city panel open (it is redrawn every month); the city's month is the
// construction manager's monthly update of 100 or 400 buildings, each from the same saved start.
// Under callgrind collect only inside worldMonth or cityMonth:
//   valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect='(anonymous namespace)::worldMonth(*' build/release/bench/world_month_bench
//     --benchmark_filter=BM_WorldMonth/0 --benchmark_min_time=0.000000001

#include <benchmark/benchmark.h>

#include <map>

#include "built_city.hpp"
#include "world/world_script.hpp"

namespace {

using nc::bench::BenchFolder;

BenchFolder& folder() {
    static BenchFolder f("world-month-bench");
    return f;
}

const std::filesystem::path& startFor(int buildings) {
    static std::map<int, std::filesystem::path> made;
    if (const auto it = made.find(buildings); it != made.end()) {
        return it->second;
    }
    nc::Scene scene(nc::bench::sceneIn(folder()));
    nc::bench::buildCity(buildings);
    return made.emplace(buildings, nc::bench::keepCity("world-" + std::to_string(buildings)))
        .first->second;
}

__attribute__((noinline)) void worldMonth() {
    nc::WorldScript::r->monthlyEvents();
}

__attribute__((noinline)) void cityMonth() {
    nc::ConstructionScript::r->monthlyUpdates();
}

void countWorld(benchmark::State& state) {
    state.counters["cities"] = static_cast<double>(nc::WorldScript::r->cities().size());
}

// The same month again and again: once the first few have opened trade and grown the armies
// they can, each is an ordinary month of the world, its draws included.
void BM_WorldMonth(benchmark::State& state) {
    const auto& start = startFor(100);
    nc::Scene scene(nc::bench::sceneIn(folder()));
    nc::bench::loadCity(start);
    auto& world = *nc::WorldScript::r;
    if (state.range(0) != 0) {
        world.openCityPanel(1);
    }
    for (int month = 0; month < 24; ++month) {
        worldMonth();
    }
    for (auto _ : state) {
        worldMonth();
    }
    if (world.cityPanel.shown != (state.range(0) != 0)) {
        state.SkipWithError("the city panel is not as the benchmark says");
    }
    countWorld(state);
}

void BM_CityMonth(benchmark::State& state) {
    const auto& start = startFor(static_cast<int>(state.range(0)));
    nc::Scene scene(nc::bench::sceneIn(folder()));
    for (auto _ : state) {
        state.PauseTiming();
        nc::bench::loadCity(start);
        state.ResumeTiming();
        cityMonth();
    }
    state.counters["buildings"] = static_cast<double>(nc::ConstructionScript::r->placedLbs.size());
    countWorld(state);
}

BENCHMARK(BM_WorldMonth)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityMonth)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
