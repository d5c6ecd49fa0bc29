/*
 * Times the three steps between a grown city's save data and its document: writing it, checking
 * the data and reading it back. Each benchmark makes a scene without a campaign and prepares its
 * input before the loop, so only the step itself is measured. The document stays in a string
 * throughout. A step that fails marks the benchmark as skipped with the reason given.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "save/grown_city_save.hpp"
#include "save/save_file_document.hpp"
#include "scene/scene.hpp"

namespace {

nc::SceneOptions benchOptions() {
    nc::SceneOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "nilecrest-bench";
    options.gameStart = false;  // the managers alone, without a campaign
    return options;
}

void BM_WriteSaveDocument(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    const nc::SaveData save = nc::test::grownCitySave();
    std::string document;
    std::string error;
    for (auto _ : state) {
        if (!nc::writeSaveDocument(save, document, error)) {
            state.SkipWithError(error.c_str());
            // SkipWithError does not leave the loop by itself, hence the break.
            break;
        }
        benchmark::DoNotOptimize(document.data());
    }
    state.counters["document_bytes"] = static_cast<double>(document.size());
}
BENCHMARK(BM_WriteSaveDocument)->Unit(benchmark::kMicrosecond);

// The pass that every save makes before it writes.
void BM_CheckSaveData(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    const nc::SaveData save = nc::test::grownCitySave();
    for (auto _ : state) {
        // An empty string means that the data passed; otherwise it holds the reason.
        std::string fault = nc::checkSaveData(save);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        benchmark::DoNotOptimize(fault.data());
    }
}
BENCHMARK(BM_CheckSaveData)->Unit(benchmark::kMicrosecond);

void BM_ReadSaveDocument(benchmark::State& state) {
    nc::Scene scene(benchOptions());
    std::string document;
    std::string error;
    if (!nc::writeSaveDocument(nc::test::grownCitySave(), document, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        // A new object for each pass, so nothing from the previous read is left in it; making and
        // destroying it is part of the time.
        nc::SaveData loaded;
        if (!nc::readSaveDocument(document, loaded, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(loaded.placedLbs.data());
    }
    state.counters["document_bytes"] = static_cast<double>(document.size());
}
BENCHMARK(BM_ReadSaveDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
