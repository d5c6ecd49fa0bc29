#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/time_script.hpp"
#include "scene/scene.hpp"

namespace {

nc::SceneOptions benchOptions() {
    nc::SceneOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "nilecrest-bench";
    options.gameStart = false;  // the managers alone, without a campaign
    return options;
}

// An ordinary day: no mid-month step, no month roll.
void BM_DayTick(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    auto& time = *nc::TimeScript::r;
    for (auto _ : state) {
        time.currentDay = 3;
        time.dayTick();
        benchmark::DoNotOptimize(time.totalDays);
    }
}
BENCHMARK(BM_DayTick);

// The day that rolls the month of an empty city, with its monthly fan-out.
void BM_MonthRoll(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    auto& time = *nc::TimeScript::r;
    for (auto _ : state) {
        time.currentDay = 30;
        time.currentMonth = 4;  // not into a quarter
        time.dayTick();
        benchmark::DoNotOptimize(time.totalMonths);
    }
}
BENCHMARK(BM_MonthRoll);

}  // namespace
