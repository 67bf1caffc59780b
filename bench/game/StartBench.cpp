// The start: the time to the first picture of the kitchen, in this process (a fresh engine, no
// picture rasterised yet) and as the program run from the command line, with the number of
// shared libraries the program loads and its peak memory; and the return to a place.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderTarget.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
// The program measured: this build's, or the one in PLAYHOUSE_BENCH_PROGRAM (an earlier build kept
// for measuring before and after in the same minutes; its libraries found through LD_LIBRARY_PATH).
const std::string kProgram =
    std::getenv("PLAYHOUSE_BENCH_PROGRAM") ? std::getenv("PLAYHOUSE_BENCH_PROGRAM") : PLAYHOUSE_PROGRAM;
// The project\'s content, or the folder in PLAYHOUSE_BENCH_CONTENT (to measure other content with the same code).
const fs::path kContent = std::getenv("PLAYHOUSE_BENCH_CONTENT") ? fs::path(std::getenv("PLAYHOUSE_BENCH_CONTENT"))
                                                                 : fs::path(PLAYHOUSE_SOURCE_DIR) / "content";

fs::path scratchFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("playhouse-bench-" + std::to_string(getpid())) / name;
    fs::create_directories(folder);
    return folder;
}

// From a fresh engine to the first drawn frame of the kitchen.
void firstPicture() {
    engine::Engine engine(kContent);
    engine::OffscreenTarget target(1368, 1024);
    auto& drawing = engine.system<engine::DrawingSystem>();
    drawing.setTarget(&target);
    engine.loadSceneNow("Kitchen Interior");
    engine.step(1.0f / 60);
    drawing.setTarget(nullptr);
}

// The data folder as the program sets it up (its picture cache included).
void useDataFolder(const fs::path& data) {
    engine::Platform::setDataDirectory(data);
    engine::RasterCache::setFolder(data / "cache" / "pictures");
}

void BM_FirstPictureOfAColdStart(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    fs::path data = scratchFolder("cold");
    for (auto _ : state) {
        state.PauseTiming();
        // Nothing kept from an earlier run, on disk or in memory.
        fs::remove_all(data);
        fs::create_directories(data);
        useDataFolder(data);
        engine::RasterCache::clearMemory();
        state.ResumeTiming();
        firstPicture();
    }
    engine::RasterCache::setFolder({});
    fs::remove_all(data.parent_path());
}
BENCHMARK(BM_FirstPictureOfAColdStart)->Unit(benchmark::kMillisecond);

void BM_FirstPictureOfASecondStart(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    fs::path data = scratchFolder("warm");
    useDataFolder(data);
    firstPicture();  // the first run, which leaves what it keeps between runs
    for (auto _ : state) {
        state.PauseTiming();
        engine::RasterCache::clearMemory();  // a new process remembers nothing
        state.ResumeTiming();
        firstPicture();
    }
    engine::RasterCache::setFolder({});
    fs::remove_all(data.parent_path());
}
BENCHMARK(BM_FirstPictureOfASecondStart)->Unit(benchmark::kMillisecond);

// Coming back to a place: the kitchen, then the menu, then the kitchen again, as a child goes
// out of a door and back in, with the data folder the program sets up. The time is the return's
// load and first drawn frame (its pictures made again from the picture cache); first_visit_ms is
// the first visit's, in the same run.
void BM_ReturnToAPlace(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    fs::path data = scratchFolder("return");
    useDataFolder(data);
    engine::Engine engine(kContent);
    engine::OffscreenTarget target(1368, 1024);
    auto& drawing = engine.system<engine::DrawingSystem>();
    drawing.setTarget(&target);
    auto visit = [&](const char* scene) {
        engine.loadSceneNow(scene);
        engine.step(1.0f / 60);
    };
    auto started = std::chrono::steady_clock::now();
    visit("Kitchen Interior");
    const double firstVisit =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    for (auto _ : state) {
        state.PauseTiming();
        visit("MainMenu");
        for (int frame = 0; frame < 30; ++frame) engine.step(1.0f / 60);
        state.ResumeTiming();
        visit("Kitchen Interior");
    }
    state.counters["first_visit_ms"] = firstVisit;
    drawing.setTarget(nullptr);
    engine::RasterCache::setFolder({});
    fs::remove_all(data.parent_path());
}
BENCHMARK(BM_ReturnToAPlace)->Unit(benchmark::kMillisecond)->Iterations(20);

struct ChildRun {
    double seconds = 0;
    double peakMegabytes = 0;
    int exitCode = -1;
};

ChildRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> all{kProgram};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnvironment);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    ChildRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Shared objects the dynamic loader initialised in a run of the program (dlopen'ed ones too).
int librariesLoaded(const std::vector<std::string>& args) {
    fs::path log = scratchFolder("libraries") / "ld";
    runProgram(args, {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + log.string()});
    int count = 0;
    for (const auto& entry : fs::directory_iterator(log.parent_path())) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (line.find("calling init:") != std::string::npos) ++count;
    }
    fs::remove_all(log.parent_path());
    return count;
}

void BM_ProgramStartToFirstPicture(benchmark::State& state) {
    fs::path data = scratchFolder("program");
    std::vector<std::string> args{
        "--content", kContent.string(), "--headless",  "--scene",      "Kitchen Interior",           "--frames",
        "1",         "--data-dir",      data.string(), "--screenshot", (data / "first.png").string()};
    runProgram(args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});  // a first start fills the data folder
    ChildRun last;
    for (auto _ : state) {
        last = runProgram(args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        if (last.exitCode != 0) state.SkipWithError("the program failed");
        state.SetIterationTime(last.seconds);
    }
    state.counters["libraries"] = librariesLoaded(args);
    state.counters["peak_MB"] = last.peakMegabytes;
    fs::remove_all(data.parent_path());
}
BENCHMARK(BM_ProgramStartToFirstPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The time to the first picture as the program reports it in its log ("start: the first
// picture was drawn N ms after the program started"): from the start of its own code to the
// first frame drawn, without the PNG of --screenshot written after it. Each iteration is a first
// start (an empty data folder, so no picture cache) and then a second start; `ratio` is the
// first start's median over the second's.
double reportedFirstPicture(const fs::path& data) {
    std::ifstream log(data / "playhouse.log");
    const std::string mark = "start: the first picture was drawn ";
    for (std::string line; std::getline(log, line);)
        if (auto at = line.find(mark); at != std::string::npos) return std::stod(line.substr(at + mark.size()));
    return -1;
}

void programFirstPicture(benchmark::State& state, const std::string& scene) {
    fs::path data = scratchFolder("reported");
    std::vector<std::string> args{"--content",
                                  kContent.string(),
                                  "--headless",
                                  "--scene",
                                  scene,
                                  "--frames",
                                  "1",
                                  "--data-dir",
                                  data.string(),
                                  "--screenshot",
                                  (data / "first.png").string()};
    const std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    std::vector<double> first, second;
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        for (auto* times : {&first, &second}) {
            if (runProgram(args, environment).exitCode != 0) state.SkipWithError("the program failed");
            times->push_back(reportedFirstPicture(data));
        }
        state.SetIterationTime(second.back() / 1000);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["first_start_ms"] = median(first);
    state.counters["second_start_ms"] = median(second);
    state.counters["ratio"] = median(first) / median(second);
    fs::remove_all(data.parent_path());
}

void BM_ReportedFirstPicture(benchmark::State& state, const char* scene) { programFirstPicture(state, scene); }
BENCHMARK_CAPTURE(BM_ReportedFirstPicture, MainMenu, "MainMenu")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
BENCHMARK_CAPTURE(BM_ReportedFirstPicture, Kitchen, "Kitchen Interior")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);

}  // namespace
