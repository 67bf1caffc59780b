// Loading each scene of the game (the scene file read, every object and component made, the
// pictures and sounds loaded, the start hooks run by a first frame), and the peak memory of
// the process once every scene was loaded.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/game/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
// The project\'s content, or the folder in PLAYHOUSE_BENCH_CONTENT (to measure other content with the same code).
const fs::path kContent = std::getenv("PLAYHOUSE_BENCH_CONTENT") ? fs::path(std::getenv("PLAYHOUSE_BENCH_CONTENT"))
                                                                 : fs::path(PLAYHOUSE_SOURCE_DIR) / "content";

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void loadScene(benchmark::State& state, const std::string& name) {
    engine::Log::setEchoToStderr(false);
    engine::Engine engine(kContent);
    for (auto _ : state) {
        if (!engine.loadSceneNow(name)) {
            state.SkipWithError("the scene does not load");
            return;
        }
        engine.step(1.0f / 60);
    }
    state.counters["peak_MB"] = peakMegabytes();
}

// One benchmark per scene file, registered when the program starts.
[[maybe_unused]] const bool registered = [] {
    for (const std::string& name : sceneNamesIn(kContent))
        benchmark::RegisterBenchmark(("BM_LoadScene/" + name).c_str(),
                                     [name](benchmark::State& state) { loadScene(state, name); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
