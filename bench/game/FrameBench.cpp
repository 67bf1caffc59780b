// A drawn frame of the kitchen at 1368 x 1024 in the software renderer, as headless runs and
// tests draw it, the same as it opens behind the wipe, and the settled first view of every
// scene (to see which is the heaviest); and an idle frame of an empty scene.
// Run with --benchmark_repetitions=9 to read the median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/game/SceneNames.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Draw2D.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "game/shell/PortraitScenes.h"

namespace {

// The project\'s content, or the folder in PLAYHOUSE_BENCH_CONTENT (to measure other content with the same code).
const std::filesystem::path kContent = std::getenv("PLAYHOUSE_BENCH_CONTENT")
                                           ? std::filesystem::path(std::getenv("PLAYHOUSE_BENCH_CONTENT"))
                                           : std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "content";

// Draws `scene` again and again at 1368 x 1024 (1024 x 1368 for the games played upright),
// once `frames` frames have been played (the first rasterises every picture); `prepare` may
// change the scene before that.
void measureDrawing(benchmark::State& state, const std::string& scene, int64_t frames,
                    const std::function<void(engine::Engine&)>& prepare = {}) {
    engine::Log::setEchoToStderr(false);
    engine::Engine engine(kContent);
    const bool portrait = playhouse::isPortraitScene(scene);
    engine.screen().width = portrait ? 1024 : 1368;
    engine.screen().height = portrait ? 1368 : 1024;
    engine::OffscreenTarget target(engine.screen().width, engine.screen().height);
    auto& drawing = engine.system<engine::DrawingSystem>();
    if (!engine.loadSceneNow(scene)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    if (prepare) prepare(engine);
    drawing.setTarget(&target);
    for (int64_t frame = 0; frame < frames; ++frame) engine.step(1.0f / 60);
    for (auto _ : state) {
        drawing.drawFrame();
        benchmark::ClobberMemory();
    }
    drawing.setTarget(nullptr);
}

// The drawing of the kitchen's first view, after its first frame rasterised every picture.
void BM_DrawKitchenFrame(benchmark::State& state) { measureDrawing(state, "Kitchen Interior", 1); }
BENCHMARK(BM_DrawKitchenFrame)->Unit(benchmark::kMillisecond);

// The kitchen with every thing in it turned and scaled a little, as dragged and dropped things are.
void BM_DrawKitchenFrameTurned(benchmark::State& state) {
    int turned = 0;
    measureDrawing(state, "Kitchen Interior", 1, [&turned](engine::Engine& engine) {
        for (engine::SceneObject* root : engine.roots()) {
            if (root->name() == "Background" || root->name() == "Main Camera") continue;
            root->setLocalEulerAngles({0, 0, 7.0f + static_cast<float>(turned % 5)});
            root->setLocalScale(root->localScale() * 1.1f);
            ++turned;
        }
    });
    state.counters["turned"] = turned;
}
BENCHMARK(BM_DrawKitchenFrameTurned)->Unit(benchmark::kMillisecond);

// The kitchen as it opens: the black wipe unwipes itself over the first two seconds; the
// argument is the frames gone (at 60 a second) before the drawing is measured.
void BM_DrawKitchenOpening(benchmark::State& state) { measureDrawing(state, "Kitchen Interior", state.range(0)); }
BENCHMARK(BM_DrawKitchenOpening)->Arg(1)->Arg(30)->Arg(60)->Arg(90)->Unit(benchmark::kMillisecond);

// Idle frames, nothing drawn and nothing touched: the kitchen as it waits for the child, and
// an empty scene of 1000 plain objects (50 parents of 19 children each, no components), where
// any cost is the engine's own.
void BM_IdleFrameOfTheKitchen(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    engine::Engine engine(kContent);
    if (!engine.loadSceneNow("Kitchen Interior")) {
        state.SkipWithError("the kitchen does not load");
        return;
    }
    engine.step(1.0f / 60);
    for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_IdleFrameOfTheKitchen)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameOfAnEmptyScene(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    engine::Engine engine(kContent);
    engine.newEmptyScene("Empty");
    auto& camera = engine.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    for (int p = 0; p < 50; ++p) {
        auto& parent = engine.createObject("Parent " + std::to_string(p));
        for (int c = 0; c < 19; ++c) engine.createObject("Child", &parent);
    }
    engine.system<engine::DrawingSystem>();  // the systems a play scene has
    engine.step(1.0f / 60);
    for (auto _ : state) engine.step(1.0f / 60);
}
BENCHMARK(BM_IdleFrameOfAnEmptyScene)->Unit(benchmark::kMicrosecond);

// The settled first view of every place drawn, counted in full-screen blended copies measured in
// the same run: a 1368 x 1024 picture, every pixel half see-through, drawn over the target. Each
// counter is a place's drawing time over the copy's, the two drawn in turn (medians of 30);
// `heaviest` the largest, `copy_ms` the copy's time beside the last place.
double medianMilliseconds(const std::function<void()>& work, int times) {
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// A full-screen blended copy, drawn again and again; the texture is made the first time.
class BlendedCopy {
public:
    BlendedCopy() : target_(1368, 1024) {
        std::vector<uint8_t> rgba(1368u * 1024u * 4u);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = static_cast<uint8_t>(i / 4 % 251);
            rgba[i + 1] = 120;
            rgba[i + 2] = 200;
            rgba[i + 3] = 128;
        }
        picture_ = engine::Sprite::fromPixels(1368, 1024, rgba, "copy");
        draw();
    }
    void draw() {
        engine::Draw2D draw(target_);
        draw.drawSprite(*picture_, {0, 0, 1368, 1024}, engine::Color::white());
        draw.flush();
        SDL_RenderFlush(target_.sdlRenderer());
    }

private:
    engine::OffscreenTarget target_;
    std::shared_ptr<engine::Sprite> picture_;
};

void BM_FirstViewsInBlendedCopies(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    for (auto _ : state) {
        BlendedCopy blended;
        double heaviest = 0, copyMs = 0;
        for (const std::string& name : sceneNamesIn(kContent)) {
            engine::Engine engine(kContent);
            const bool portrait = playhouse::isPortraitScene(name);
            engine.screen().width = portrait ? 1024 : 1368;
            engine.screen().height = portrait ? 1368 : 1024;
            engine::OffscreenTarget target(engine.screen().width, engine.screen().height);
            auto& drawing = engine.system<engine::DrawingSystem>();
            if (!engine.loadSceneNow(name)) continue;
            drawing.setTarget(&target);
            for (int frame = 0; frame < 180; ++frame) engine.step(1.0f / 60);
            // The place and the copy in turn, so that both are timed in the same moments.
            std::vector<double> place, copy;
            for (int i = 0; i < 30; ++i) {
                place.push_back(medianMilliseconds([&] { drawing.drawFrame(); }, 1));
                copy.push_back(medianMilliseconds([&] { blended.draw(); }, 1));
            }
            std::sort(place.begin(), place.end());
            std::sort(copy.begin(), copy.end());
            copyMs = copy[copy.size() / 2];
            const double copies = place[place.size() / 2] / copyMs;
            std::string counter = name;
            std::replace(counter.begin(), counter.end(), ' ', '_');
            state.counters[counter] = copies;
            heaviest = std::max(heaviest, copies);
            drawing.setTarget(nullptr);
        }
        state.counters["copy_ms"] = copyMs;
        state.counters["heaviest"] = heaviest;
    }
}
BENCHMARK(BM_FirstViewsInBlendedCopies)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first view of every scene once it has settled (three seconds in: the wipe of a scene's
// start is gone): one benchmark per scene file, registered when the program starts.
[[maybe_unused]] const bool registered = [] {
    for (const std::string& name : sceneNamesIn(kContent))
        benchmark::RegisterBenchmark(("BM_DrawFirstView/" + name).c_str(), [name](benchmark::State& state) {
            measureDrawing(state, name, 180);
        })->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
