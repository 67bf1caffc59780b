// One frame step of a generated scene: 1000 scene objects (50 parents with 19 children each),
// 300 components with frame steps that move their objects, and 200 running tweens.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace {

// Reads and writes its world position in each step, so the cost of both conversions for a child
// under a parent is part of the measurement. At 1/60 s a step moves it by about 0.000017 units, so
// the scene hardly changes however long the benchmark runs.
class Drifter : public engine::Component {
public:
    int past = 0;
    void frameStep() override {
        engine::SceneObject& o = sceneObject();
        engine::Vec3 p = o.worldPosition();
        p.x += 0.001f * engine().time().deltaTime;
        o.setWorldPosition(p);
        if (p.x > 20) ++past;
    }
};

// Builds the same scene each time: the positions come from a xorshift generator with a fixed start
// value, which must not be zero or it would return only zeros.
struct Scene {
    std::unique_ptr<engine::Engine> engine;
    Scene() {
        engine::Log::setEchoToStderr(false);
        engine = std::make_unique<engine::Engine>();
        engine->newEmptyScene("Bench");
        uint32_t x = 0x12345678;
        auto next = [&x] {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            return static_cast<float>(x / 4294967296.0);
        };
        int index = 0;
        for (int p = 0; p < 50; ++p) {
            engine::SceneObject& parent = engine->createObject("P" + std::to_string(p));
            parent.setLocalPosition({next() * 40, next() * 20, 0});
            decorate(parent, index++);
            for (int c = 0; c < 19; ++c) {
                engine::SceneObject& child = engine->createObject("C", &parent);
                child.setLocalPosition({next() * 2 - 1, next() * 2 - 1, 0});
                decorate(child, index++);
            }
        }
        // The first step happens here, outside the timed loop.
        engine->step(1.0f / 60);
    }
    // The index runs from 0 to 999 over parents and children alike. Remainders 0 to 2 get a
    // Drifter (300 objects) and 5 and 6 a tween (200), so no object has both moving it.
    void decorate(engine::SceneObject& o, int index) {
        if (index % 10 <= 2) o.addComponent<Drifter>();
        if (index % 10 == 5 || index % 10 == 6) {
            engine::Vec3 p0 = o.localPosition();
            engine::tweenLocalPosition(o, p0 + engine::Vec3{1, 0.5f, 0}, 1).setEase(engine::Ease::Linear).setLoops(-1);
        }
    }
};

void BM_FrameStep(benchmark::State& state) {
    Scene scene;
    // The scene is not rebuilt between iterations; each step continues from the one before.
    for (auto _ : state) scene.engine->step(1.0f / 60);
    state.counters["objects"] = 1000;
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
