// Saving, loading and a whole month of a grown city in a regular campaign. The month is also
// counted in instructions: bench/month_instructions.sh runs BM_SimulatedMonthOnce under callgrind
// and collects only inside playOneMonth.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "campaign/global_script.hpp"
#include "city/construction_script.hpp"
#include "core/inventory_script.hpp"
#include "core/time_script.hpp"
#include "records/building_types.hpp"
#include "save/save_file.hpp"
#include "scene/scene.hpp"

namespace {

// A data folder of its own for one benchmark, removed afterwards.
class BenchFolder {
  public:
    // The process id in the name keeps two runs at the same time out of each other's saves. What
    // an earlier process with the same id left behind is removed first, so the folder starts
    // empty. A failure here throws and ends the setup.
    explicit BenchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("nilecrest-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() {
        // The error code overload reports a failure instead of throwing, as an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

nc::SceneOptions options(const BenchFolder& folder) {
    nc::SceneOptions o;
    o.dataFolder = folder.path();
    return o;
}

// The Abdju campaign at its third episode, nine years in, with 400 finished buildings on a
// 5-tile lattice (households, farms and clay pits) and a well-stocked store.
void growAbdju() {
    // A Scene must be alive by now, because the managers are reached through their static
    // pointers.
    auto& global = *nc::GlobalScript::r;
    global.selectedCamp = "Abdju campaign";
    global.startCamp();
    global.closeEpisodePanel();
    // The index counts from zero, so 2 is the third episode; it is set before applyEpisode.
    global.currentCampaign.currentEpisodeIndex = 2;
    global.applyEpisode(false);
    // 30 days by 12 months by 9 years gives day 3240.
    nc::TimeScript::r->loadTime(30 * 12 * 9);
    auto& cs = *nc::ConstructionScript::r;
    std::vector<nc::LbRef> lbs;
    int n = 0;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j, ++n) {
            auto lb = std::make_shared<nc::LocalBuilding>();
            // The first match wins: n = 70 divides by both 10 and 7 and becomes a farm. Over 400
            // buildings this gives 40 farms, 52 clay pits and 308 households.
            lb->type = static_cast<std::uint8_t>(n % 10 == 0  ? nc::bld::grainFarm
                                                 : n % 7 == 0 ? nc::bld::clayPit
                                                              : nc::bld::households[n % 3]);
            // Positions run from 2 to 78 in steps of 4, which fits the 8-bit fields.
            lb->xPos = static_cast<std::uint8_t>(2 + i * 4);
            lb->zPos = static_cast<std::uint8_t>(2 + j * 4);
            lb->id = std::to_string(lb->xPos) + " " + std::to_string(lb->zPos);
            lb->width = cs.bldTypes[lb->type].width;
            lb->depth = cs.bldTypes[lb->type].depth;
            lb->placed = true;
            lb->constCompleted = true;
            // 3240 / 30 is month 108, so production falls due in month 109, 110 or 111, spread by
            // n % 3. The same remainder picks the household type, so households of one type fall
            // due together.
            lb->nextProduction = 30 * 12 * 9 / 30 + 1 + n % 3;
            lbs.push_back(lb);
        }
    }
    auto& items = nc::InventoryScript::r->items;
    items.treasury = 5000;
    items.stockpileCapacity = 900;
    items.foodStockpile = 600;
    items.linnenStockpile = 200;
    items.potteryStockpile = 200;
    // The total is taken after the single stocks are set; taken earlier it would miss them.
    items.currentStockpile = static_cast<std::int16_t>(items.stockpileSum());
    cs.insertWorkerPrio(lbs);
    cs.insertBlds(lbs);
}

void BM_Save(benchmark::State& state) {
    // Declared before the scene, the folder is destroyed after it, so it outlasts everything the
    // scene may still do with its files.
    BenchFolder folder("flow-bench-save");
    nc::Scene scene(options(folder));
    growAbdju();
    for (auto _ : state) {
        nc::GlobalScript::r->save(nc::GlobalScript::currentSave);
    }
    // Looked at once, after the loop: passes in which the save was refused would otherwise be
    // reported as the time of a real one.
    if (nc::GlobalScript::r->saveFailureTold) {
        state.SkipWithError("the city could not be saved");
    }
    const auto file =
        nc::saveFileName(folder.path(), "Abdju", nc::GlobalScript::currentSave).value();
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.counters["buildings"] = static_cast<double>(nc::ConstructionScript::r->placedLbs.size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    BenchFolder folder("flow-bench-load");
    nc::Scene scene(options(folder));
    growAbdju();
    // One save before the loop gives every pass the same file to load, and its cost stays out of
    // the timing.
    nc::GlobalScript::r->save(nc::GlobalScript::currentSave);
    const auto file =
        nc::saveFileName(folder.path(), "Abdju", nc::GlobalScript::currentSave).value();
    for (auto _ : state) {
        nc::GlobalScript::r->load(file.filename().string(), true, "", false);
    }
    // 400 is the 20 by 20 buildings of growAbdju. Fewer would mean that the loop timed a partial
    // load.
    if (nc::ConstructionScript::r->placedLbs.size() != 400) {
        state.SkipWithError("the city did not load whole");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// Thirty day ticks: the mid-month and month-roll handlers with both of their saves.
__attribute__((noinline)) void playOneMonth() {
    // Kept out of line so that callgrind finds a function of this name to collect in; building the
    // city stays out of the count.
    auto& time = *nc::TimeScript::r;
    for (int day = 0; day < 30; ++day) {
        time.dayTick();
    }
}

// The city is not reloaded between passes: each month starts where the last one ended, so the
// figure is an average over a city that keeps ageing.
void simulatedMonth(benchmark::State& state) {
    BenchFolder folder("flow-bench-month");
    nc::Scene scene(options(folder));
    growAbdju();
    const int firstDay = nc::TimeScript::r->totalDays;
    for (auto _ : state) {
        playOneMonth();
    }
    // Two passes that advance 60 days give 30. A lower figure shows that some ticks did not move
    // the calendar.
    state.counters["daysPerMonth"] = static_cast<double>(nc::TimeScript::r->totalDays - firstDay) /
                                     static_cast<double>(state.iterations());
    state.counters["buildings"] = static_cast<double>(nc::ConstructionScript::r->placedLbs.size());
}

void BM_SimulatedMonth(benchmark::State& state) {
    simulatedMonth(state);
}
BENCHMARK(BM_SimulatedMonth)->Unit(benchmark::kMillisecond);

void BM_SimulatedMonthOnce(benchmark::State& state) {
    simulatedMonth(state);
}
// A fixed single iteration keeps the library from choosing the number of passes itself, so the
// instruction count covers exactly one month.
BENCHMARK(BM_SimulatedMonthOnce)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
