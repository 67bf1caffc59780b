// Drawing a busy scene: 500 sprites into the 1368 × 1024 offscreen target, the way a headless
// run draws every frame, upright and turned. Run with --benchmark_repetitions to read the median.
//
// BM_TurnedAgainstUpright draws the same 500 sprites upright and turned in turn, frame after
// frame, so that both are timed in the same moments of a busy machine; its `ratio` is the
// turned frame's time over the upright one's, for the same pixels covered. The sprites keep
// their angles, as things put down do, so turned pictures drawn again come from the kept
// samples (TurnedPictureCache.h; `kept_MB` is their memory);
// BM_TurningEveryFrameAgainstUpright turns every sprite a little more each frame, so that
// every turned picture is sampled anew.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const std::filesystem::path kArt = std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "tests/engine/render";

// 500 sprites of four pictures over a 1368 × 1024 target, each with the turn and scale it has
// when turned (as dragged and placed things are).
class SpriteScene {
public:
    SpriteScene() : target_(1368, 1024) {
        engine_.newEmptyScene("Bench");
        engine_.screen().width = 1368;
        engine_.screen().height = 1024;
        drawing_ = &engine_.system<engine::DrawingSystem>();
        drawing_->setTarget(&target_);

        auto& cameraObject = engine_.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.setLocalPosition({0, 0, -10});
        cameraObject.addComponent<engine::Camera>().orthographicSize = 5.12f;

        const char* pictures[] = {"art/cup.svg", "art/ball.svg", "art/arm.svg", "art/panel.svg"};
        engine::Random random(7);
        for (int i = 0; i < 500; ++i) {
            auto& o = engine_.createObject("Sprite " + std::to_string(i));
            o.setLocalPosition({random.range(-6.5f, 6.5f), random.range(-4.8f, 4.8f), 0});
            Sprite s{&o, random.range(0.0f, 360.0f), random.range(0.8f, 1.2f)};
            auto& r = o.addComponent<engine::SpriteRenderer>();
            r.sprite = engine::Sprite::load(kArt, pictures[i % 4]);
            r.sortingOrder = random.range(0, 50);
            s.pixels = r.sprite->pixelSize().x * r.sprite->pixelSize().y;  // 100 pixels a unit on screen
            sprites_.push_back(s);
        }
    }

    // Turns and scales every sprite (`more` degrees further than its own angle), or puts them
    // all upright at their own size.
    void turn(bool turned, float more = 0) {
        for (const Sprite& s : sprites_) {
            s.object->setLocalEulerAngles({0, 0, turned ? s.angle + more : 0.0f});
            const float scale = turned ? s.scale : 1.0f;
            s.object->setLocalScale({scale, scale, 1});
        }
    }
    // The screen pixels the sprites cover together (overlaps and edges counted).
    double coveredPixels(bool turned) const {
        double sum = 0;
        for (const Sprite& s : sprites_) sum += static_cast<double>(s.pixels) * (turned ? s.scale * s.scale : 1.0);
        return sum;
    }
    void draw() { drawing_->drawFrame(); }
    double keptMegabytes() { return static_cast<double>(target_.textures().turnedPictures().bytes()) / (1 << 20); }

private:
    struct Sprite {
        engine::SceneObject* object;
        float angle, scale;
        float pixels = 0;
    };
    engine::Engine engine_{kArt};
    engine::OffscreenTarget target_;
    engine::DrawingSystem* drawing_ = nullptr;
    std::vector<Sprite> sprites_;
};

void drawSprites(benchmark::State& state, bool turned) {
    SpriteScene scene;
    scene.turn(turned);
    scene.draw();  // rasterise once, outside the measurement
    for (auto _ : state) {
        scene.draw();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 500);
    state.counters["Mpixels"] = scene.coveredPixels(turned) / 1e6;
}

void BM_Draw500Sprites(benchmark::State& state) { drawSprites(state, false); }
void BM_Draw500TurnedSprites(benchmark::State& state) { drawSprites(state, true); }

void turnedAgainstUpright(benchmark::State& state, bool turningEveryFrame) {
    SpriteScene scene;
    for (bool turned : {false, true}) {  // rasterise both sizes outside the measurement
        scene.turn(turned);
        scene.draw();
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> upright, turned;
    float more = 0;
    for (auto _ : state) {
        for (bool isTurned : {false, true}) {
            state.PauseTiming();
            if (isTurned && turningEveryFrame) more += 0.7f;
            scene.turn(isTurned, more);
            state.ResumeTiming();
            const auto start = Clock::now();
            scene.draw();
            benchmark::ClobberMemory();
            (isTurned ? turned : upright)
                .push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double uprightMs = median(upright), turnedMs = median(turned);
    const double pixelRatio = scene.coveredPixels(true) / scene.coveredPixels(false);
    state.counters["upright_ms"] = uprightMs;
    state.counters["turned_ms"] = turnedMs;
    state.counters["ratio"] = turnedMs / uprightMs / pixelRatio;
    state.counters["kept_MB"] = scene.keptMegabytes();
}

void BM_TurnedAgainstUpright(benchmark::State& state) { turnedAgainstUpright(state, false); }
void BM_TurningEveryFrameAgainstUpright(benchmark::State& state) { turnedAgainstUpright(state, true); }

BENCHMARK(BM_Draw500Sprites)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw500TurnedSprites)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TurnedAgainstUpright)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_TurningEveryFrameAgainstUpright)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
