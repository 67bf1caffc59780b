// Drawing a busy scene: 500 sprites into the 1368 × 1024 offscreen target, the way a headless
// run draws every frame. Run with --benchmark_repetitions to read the median.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const std::filesystem::path kArt = std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "tests/engine/render";

// `rotated`: every sprite turned and scaled a little, as dragged and placed things are.
void drawSprites(benchmark::State& state, bool rotated) {
    // Sprite paths below are relative to the same folder the engine is given as its content, so
    // both must stay kArt.
    engine::Engine engine(kArt);
    engine.newEmptyScene("Bench");
    engine.screen().width = 1368;
    engine.screen().height = 1024;
    engine::OffscreenTarget target(1368, 1024);
    auto& drawing = engine.system<engine::DrawingSystem>();
    drawing.setTarget(&target);

    auto& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.setLocalPosition({0, 0, -10});
    // Taking orthographicSize as half the view height, 1024 pixels cover 10.24 units, or 100
    // pixels per unit, and half the width is 6.84. Sprite centres within 6.5 by 4.8 therefore lie
    // inside the view.
    cameraObject.addComponent<engine::Camera>().orthographicSize = 5.12f;

    const char* pictures[] = {"art/cup.svg", "art/ball.svg", "art/arm.svg", "art/panel.svg"};
    // The fixed seed repeats the same scene in every run. The turned variant draws two more
    // numbers per sprite, so its layout differs from the upright one.
    engine::Random random(7);
    for (int i = 0; i < 500; ++i) {
        auto& o = engine.createObject("Sprite " + std::to_string(i));
        o.setLocalPosition({random.range(-6.5f, 6.5f), random.range(-4.8f, 4.8f), 0});
        if (rotated) {
            o.setLocalEulerAngles({0, 0, random.range(0.0f, 360.0f)});
            float s = random.range(0.8f, 1.2f);
            o.setLocalScale({s, s, 1});
        }
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.sprite = engine::Sprite::load(kArt, pictures[i % 4]);
        // Random orders make neighbours in creation order land in different layers, while the four
        // pictures simply alternate, 125 sprites each.
        r.sortingOrder = random.range(0, 50);
    }
    drawing.drawFrame();  // rasterise once, outside the measurement

    for (auto _ : state) {
        drawing.drawFrame();
        benchmark::ClobberMemory();
    }
    // Must match the number of sprites created above, since the reported rate is sprites per
    // second.
    state.SetItemsProcessed(state.iterations() * 500);
}

void BM_Draw500Sprites(benchmark::State& state) { drawSprites(state, false); }
void BM_Draw500TurnedSprites(benchmark::State& state) { drawSprites(state, true); }

BENCHMARK(BM_Draw500Sprites)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw500TurnedSprites)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
