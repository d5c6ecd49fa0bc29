// Whole months of a grown city built through the build path (bench/built_city.hpp), at 100 to
// 800 buildings: an ordinary month, the month in which every household pays its yearly tax, and
// a month in which two households in three leave, all the tax pop-ups still waiting; each with its
// roll, its two autosaves and the month logic; an ordinary day and the day that rolls the month.
// Also the worker assignment with every pop-up of the tax month uncollected, the save and the load
// of the city. bench/month_table.sh counts each benchmark's instructions with callgrind in a
// process of its own, collecting only inside the noinline function that does what the benchmark is
// named after (playMonth, loadSave, saveCity, assignWorkers).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "built_city.hpp"
#include "presentation/ui_script.hpp"

namespace {

using nc::bench::BenchFolder;

// The saved states the months start from, made once per size.
struct Starts {
    std::filesystem::path ordinary;  // the first day of an ordinary month
    std::filesystem::path tax;       // the first day of the yearly tax month
    std::filesystem::path taxed;     // the day after the tax month, every pop-up waiting
};

constexpr int monthsToTax = 10;  // from the ordinary month's start to the tax month's

BenchFolder& folder() {
    static BenchFolder f("month-bench");
    return f;
}

const Starts& startsFor(int buildings) {
    static std::map<int, Starts> made;
    if (const auto it = made.find(buildings); it != made.end()) {
        return it->second;
    }
    nc::Scene scene(nc::bench::sceneIn(folder()));
    nc::bench::buildCity(buildings);
    const std::string size = std::to_string(buildings);
    Starts starts;
    starts.ordinary = nc::bench::keepCity("ordinary-" + size);
    for (int i = 0; i < monthsToTax; ++i) {
        nc::bench::rollMonth();
    }
    starts.tax = nc::bench::keepCity("tax-" + size);
    nc::bench::rollMonth();
    starts.taxed = nc::bench::keepCity("taxed-" + size);
    return made.emplace(buildings, starts).first->second;
}

__attribute__((noinline)) void playMonth() {
    auto& time = *nc::TimeScript::r;
    for (int day = 0; day < 30; ++day) {
        time.dayTick();
    }
}

__attribute__((noinline)) void loadSave() {
    nc::bench::loadSlot();
}

__attribute__((noinline)) void saveCity() {
    nc::GlobalScript::r->save(nc::GlobalScript::currentSave);
}

__attribute__((noinline)) void assignWorkers() {
    nc::ConstructionScript::r->assignWorkers();
}

// Two households in three run out of food in a city without any, after five unhappy months:
// they leave at the month's end.
int prepareDepartures() {
    auto& cs = *nc::ConstructionScript::r;
    auto& items = nc::InventoryScript::r->items;
    items.foodStockpile = 0;
    items.currentStockpile = static_cast<std::int16_t>(items.stockpileSum());
    int leaving = 0;
    int n = 0;
    for (const nc::LbRef& lb : cs.placedLbs) {
        if (lb->type != nc::bench::kind::hut || n++ % 3 == 0) {
            continue;
        }
        lb->foodStock = 1;
        lb->unhappyTime = 5;
        ++leaving;
    }
    return leaving;
}

int abandonedHouseholds() {
    int n = 0;
    for (const nc::LbRef& lb : nc::ConstructionScript::r->placedLbs) {
        n += lb->type == nc::bench::kind::hut && lb->abandon != 0 ? 1 : 0;
    }
    return n;
}

void countCity(benchmark::State& state) {
    // A save refused would return early and leave the figures without it.
    if (nc::GlobalScript::r->saveFailureTold) {
        state.SkipWithError("the city could not be saved");
    }
    state.counters["buildings"] = static_cast<double>(nc::ConstructionScript::r->placedLbs.size());
    state.counters["pop-ups"] = static_cast<double>(nc::UIScript::r->activeBldPops.size());
}

// Whole months, each from the same saved start.
void monthsFrom(benchmark::State& state, std::filesystem::path Starts::*start) {
    const Starts& starts = startsFor(static_cast<int>(state.range(0)));
    nc::Scene scene(nc::bench::sceneIn(folder()));
    for (auto _ : state) {
        state.PauseTiming();
        nc::bench::loadCity(starts.*start);
        state.ResumeTiming();
        playMonth();
    }
    countCity(state);
}

void BM_OrdinaryMonth(benchmark::State& state) {
    monthsFrom(state, &Starts::ordinary);
}

void BM_TaxMonth(benchmark::State& state) {
    monthsFrom(state, &Starts::tax);
}

void BM_DepartureWave(benchmark::State& state) {
    const Starts& starts = startsFor(static_cast<int>(state.range(0)));
    nc::Scene scene(nc::bench::sceneIn(folder()));
    int leaving = 0;
    for (auto _ : state) {
        state.PauseTiming();
        nc::bench::loadCity(starts.taxed);
        leaving = prepareDepartures();
        state.ResumeTiming();
        playMonth();
    }
    if (abandonedHouseholds() != leaving) {
        state.SkipWithError("not every prepared household left");
    }
    state.counters["left"] = static_cast<double>(leaving);
    countCity(state);
}

// An ordinary day of the month: no mid-month step, no roll.
void BM_DayTick(benchmark::State& state) {
    const Starts& starts = startsFor(static_cast<int>(state.range(0)));
    nc::Scene scene(nc::bench::sceneIn(folder()));
    nc::bench::loadCity(starts.ordinary);
    auto& time = *nc::TimeScript::r;
    // The same day again and again, lest the calendar run out and the tick do nothing.
    const int day = time.totalDays + 2;
    for (auto _ : state) {
        time.totalDays = day;
        time.currentDay = 3;
        time.dayTick();
    }
    if (time.totalDays != day + 1) {
        state.SkipWithError("the day did not pass");
    }
    countCity(state);
}

// The last day of an ordinary month: the roll, its month logic and its autosave.
void BM_MonthRoll(benchmark::State& state) {
    const Starts& starts = startsFor(static_cast<int>(state.range(0)));
    nc::Scene scene(nc::bench::sceneIn(folder()));
    auto& time = *nc::TimeScript::r;
    for (auto _ : state) {
        state.PauseTiming();
        nc::bench::loadCity(starts.ordinary);
        time.currentDay = 30;
        state.ResumeTiming();
        time.dayTick();
    }
    countCity(state);
}

// One step done again and again on the city loaded from a saved start.
void repeatedOn(benchmark::State& state, std::filesystem::path Starts::*start, void (*step)()) {
    const Starts& starts = startsFor(static_cast<int>(state.range(0)));
    nc::Scene scene(nc::bench::sceneIn(folder()));
    nc::bench::loadCity(starts.*start);
    for (auto _ : state) {
        step();
    }
    countCity(state);
}

// The assignment that every switch of a household or a workplace runs.
void BM_AssignWorkers(benchmark::State& state) {
    repeatedOn(state, &Starts::taxed, assignWorkers);
}

void BM_SaveCity(benchmark::State& state) {
    repeatedOn(state, &Starts::ordinary, saveCity);
}

void BM_LoadCity(benchmark::State& state) {
    const Starts& starts = startsFor(static_cast<int>(state.range(0)));
    nc::Scene scene(nc::bench::sceneIn(folder()));
    nc::bench::putInSlot(starts.ordinary);
    for (auto _ : state) {
        loadSave();
    }
    countCity(state);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_OrdinaryMonth)->Apply(sizes);
BENCHMARK(BM_TaxMonth)->Apply(sizes);
BENCHMARK(BM_DepartureWave)->Apply(sizes);
BENCHMARK(BM_DayTick)->Apply(sizes);
BENCHMARK(BM_MonthRoll)->Apply(sizes);
BENCHMARK(BM_AssignWorkers)->Apply(sizes);
BENCHMARK(BM_SaveCity)->Apply(sizes);
BENCHMARK(BM_LoadCity)->Apply(sizes);

}  // namespace
