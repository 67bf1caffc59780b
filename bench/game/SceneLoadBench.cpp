// Loading each scene of the game (the scene file read, every object and component made, the
// pictures and sounds loaded, the start hooks run by a first frame), the peak memory of the
// process once every scene was loaded, and the peak memory of one run through every place.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/game/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "game/shell/PortraitScenes.h"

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
        benchmark::RegisterBenchmark(("BM_LoadScene/" + name).c_str(), [name](benchmark::State& state) {
            loadScene(state, name);
        })->Unit(benchmark::kMillisecond);
    return true;
}();

// One run that goes through every place, as a child going from door to door would: in a
// process of its own, each scene is loaded and played for two seconds, drawn at 1368 x 1024
// (1024 x 1368 upright), one after the other. `peak_MB` is that process's peak memory.
void BM_PeakMemoryThroughEveryPlace(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            engine::Log::setEchoToStderr(false);
            engine::Engine engine(kContent);
            auto& drawing = engine.system<engine::DrawingSystem>();
            // One target for the whole run, as one window is; turning upright gives it a new size.
            engine::OffscreenTarget target(1368, 1024);
            drawing.setTarget(&target);
            for (const std::string& name : sceneNamesIn(kContent)) {
                const bool portrait = playhouse::isPortraitScene(name);
                engine.screen().width = portrait ? 1024 : 1368;
                engine.screen().height = portrait ? 1368 : 1024;
                if (target.width() != engine.screen().width)
                    target.resize(engine.screen().width, engine.screen().height);
                if (!engine.loadSceneNow(name)) _exit(1);
                for (int frame = 0; frame < 120; ++frame) engine.step(1.0f / 60);
            }
            drawing.setTarget(nullptr);
            _exit(0);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("a scene did not load");
        peak = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_PeakMemoryThroughEveryPlace)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
