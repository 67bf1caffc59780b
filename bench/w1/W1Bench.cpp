// Benchmark W1: a busy play scene, logic only.
//
// 1000 scene objects (50 parents with 19 children each, one shared sprite each, nothing drawn),
// 300 of them stepping a small script every frame, 200 tweened back and forth, 500 static
// trigger rectangles, and 100 circle overlaps plus 20 ray casts a frame. Every number comes
// from three xorshift32 streams, so any engine can run the same workload and must reach the
// same checksum (circle hits + ray hits over the timed frames: 403 906 with exact geometry).
//
//   w1_bench --benchmark_repetitions=5     (the median is the figure to quote)
//
// Besides the whole frame ("W1/frame"), the parts run alone: only the scripts, only the
// tweens, only the queries, the scene with none of them (what every frame costs anyway), the
// whole frame without the sprite renderers (what drawing bookkeeping costs when nothing is
// drawn), and the query calls alone without stepping frames.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 1200;
constexpr int kParents = 50;
constexpr int kChildrenPerParent = 19;
constexpr int kAreas = 500;
constexpr int kCirclesPerFrame = 100;
constexpr int kRaysPerFrame = 20;

// Marsaglia's xorshift32 (13, 17, 5); each draw is x / 2^32 in [0, 1).
class XorShift32 {
public:
    explicit XorShift32(uint32_t seed) : x_(seed) {}
    double next() {
        x_ ^= x_ << 13;
        x_ ^= x_ >> 17;
        x_ ^= x_ << 5;
        return static_cast<double>(x_) / 4294967296.0;
    }
    float scaled(double factor, double shift = 0) { return static_cast<float>(next() * factor + shift); }

private:
    uint32_t x_;
};

struct QueryRow {
    Vec2 circles[kCirclesPerFrame];
    float rayX[kRaysPerFrame];
};

struct Counts {
    long circleHits = 0;
    long rayHits = 0;
    long pastTwenty = 0;
};

// The script of the 300 stepping objects: a tiny drift to the right.
class Drifter : public engine::Component {
public:
    Counts* counts = nullptr;
    void frameStep() override {
        engine::SceneObject& o = sceneObject();
        Vec3 p = o.worldPosition();
        p.x += 0.001f * engine().time().deltaTime;
        o.setWorldPosition(p);
        if (p.x > 20) ++counts->pastTwenty;
    }
};

// Runs the frame's queries from its own frame step, as game code would.
class QueryDriver : public engine::Component {
public:
    const std::vector<QueryRow>* rows = nullptr;
    Counts* counts = nullptr;
    bool counting = false;
    long frame = 0;
    void frameStep() override {
        const QueryRow& row = (*rows)[static_cast<size_t>(frame++)];
        auto& physics = engine::Physics2D::current();
        long circles = 0, rays = 0;
        for (const Vec2& c : row.circles) circles += static_cast<long>(physics.overlapCircleAll(c, 0.1f, engine::kAllLayers, found_));
        // The rays of the workload go from (x, -1) to (x, 21); every rectangle lies below y = 21,
        // so a ray of unlimited length upwards hits the same ones.
        for (float x : row.rayX) rays += static_cast<long>(physics.raycastAll({x, -1}, {0, 1}, engine::kAllLayers, hits_));
        if (counting) {
            counts->circleHits += circles;
            counts->rayHits += rays;
        }
    }

private:
    std::vector<engine::Collider2D*> found_;
    std::vector<engine::RaycastHit2D> hits_;
};

struct Parts {
    bool scripts = true, tweens = true, queries = true;
    bool renderers = true;  // off only to show what the sprite renderers cost
};

// One engine with the W1 scene.
struct Scene {
    std::unique_ptr<engine::Engine> engine;
    std::vector<QueryRow> rows;
    Counts counts;
    QueryDriver* driver = nullptr;

    explicit Scene(Parts parts) {
        engine::Log::setEchoToStderr(false);
        engine = std::make_unique<engine::Engine>();
        engine->newEmptyScene("W1");
        auto sprite = engine::Sprite::fromPixels(4, 4, std::vector<uint8_t>(64, 255), "w1 sprite");

        XorShift32 objects(0x12345678u);
        for (int p = 0; p < kParents; ++p) {
            engine::SceneObject* parent = nullptr;
            for (int k = 0; k <= kChildrenPerParent; ++k) {
                int index = p * (kChildrenPerParent + 1) + k;
                engine::SceneObject& o = engine->createObject("Object " + std::to_string(index), parent);
                float x = k == 0 ? objects.scaled(40) : objects.scaled(2, -1);
                float y = k == 0 ? objects.scaled(20) : objects.scaled(2, -1);
                o.setLocalPosition({x, y, 0});
                if (parts.renderers) o.addComponent<engine::SpriteRenderer>().sprite = sprite;
                if (k == 0) parent = &o;
                int tens = index % 10;
                if (parts.scripts && tens <= 2) o.addComponent<Drifter>().counts = &counts;
                if (parts.tweens && (tens == 5 || tens == 6))
                    engine::tweenLocalPosition(o, o.localPosition() + Vec3{1.0f, 0.5f, 0}, 1)
                        .setEase(engine::Ease::Linear)
                        .setLoops(-1, engine::LoopType::Restart);
            }
        }

        XorShift32 areas(0x9E3779B9u);
        for (int a = 0; a < kAreas; ++a) {
            engine::SceneObject& o = engine->createObject("Area " + std::to_string(a));
            float x = areas.scaled(40);
            float y = areas.scaled(20);
            o.setLocalPosition({x, y, 0});
            auto& box = o.addComponent<engine::BoxCollider2D>();
            box.setSize({1, 1});
            box.setTrigger(true);
        }

        XorShift32 queries(0x85EBCA6Bu);
        rows.resize(kWarmUpFrames + kTimedFrames);
        for (QueryRow& row : rows) {
            for (Vec2& c : row.circles) {
                c.x = queries.scaled(40);
                c.y = queries.scaled(20);
            }
            for (float& x : row.rayX) x = queries.scaled(40);
        }
        if (parts.queries) {
            driver = &engine->createObject("Queries").addComponent<QueryDriver>();
            driver->rows = &rows;
            driver->counts = &counts;
        }
        engine->system<engine::Physics2D>();
    }
};

void runW1(benchmark::State& state, Parts parts) {
    Counts last;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(parts);
        for (int i = 0; i < kWarmUpFrames; ++i) scene->engine->step(kFrame);
        scene->counts = {};
        if (scene->driver) scene->driver->counting = true;
        state.ResumeTiming();

        for (int i = 0; i < kTimedFrames; ++i) scene->engine->step(kFrame);

        state.PauseTiming();
        last = scene->counts;
        frames += kTimedFrames;
        scene.reset();
        state.ResumeTiming();
    }
    // Seconds per frame (printed with a unit, e.g. "245us").
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["circle_hits"] = static_cast<double>(last.circleHits);
    state.counters["ray_hits"] = static_cast<double>(last.rayHits);
    state.counters["checksum"] = static_cast<double>(last.circleHits + last.rayHits);
    state.counters["past_x20_per_frame"] = static_cast<double>(last.pastTwenty) / kTimedFrames;
}

// Only the calls of the queries (the same rows, no frames stepped): what the physics queries
// cost on their own.
void queryCalls(benchmark::State& state) {
    Scene scene({false, false, false});
    scene.engine->step(kFrame);
    auto& physics = scene.engine->system<engine::Physics2D>();
    std::vector<engine::Collider2D*> found;
    std::vector<engine::RaycastHit2D> hits;
    long circles = 0, rays = 0, frames = 0;
    for (auto _ : state) {
        circles = rays = 0;
        for (int t = kWarmUpFrames; t < kWarmUpFrames + kTimedFrames; ++t) {
            const QueryRow& row = scene.rows[static_cast<size_t>(t)];
            for (const Vec2& c : row.circles) circles += static_cast<long>(physics.overlapCircleAll(c, 0.1f, engine::kAllLayers, found));
            for (float x : row.rayX) rays += static_cast<long>(physics.raycastAll({x, -1}, {0, 1}, engine::kAllLayers, hits));
        }
        frames += kTimedFrames;
    }
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["checksum"] = static_cast<double>(circles + rays);
}

void frame(benchmark::State& s) { runW1(s, {}); }
void scriptsOnly(benchmark::State& s) { runW1(s, {true, false, false}); }
void tweensOnly(benchmark::State& s) { runW1(s, {false, true, false}); }
void queriesOnly(benchmark::State& s) { runW1(s, {false, false, true}); }
void sceneOnly(benchmark::State& s) { runW1(s, {false, false, false}); }
void frameWithoutRenderers(benchmark::State& s) { runW1(s, {true, true, true, false}); }

BENCHMARK(frame)->Name("W1/frame")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(scriptsOnly)->Name("W1/scripts_only")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(tweensOnly)->Name("W1/tweens_only")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(queriesOnly)->Name("W1/queries_only")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(sceneOnly)->Name("W1/scene_only")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(frameWithoutRenderers)->Name("W1/frame_without_renderers")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(queryCalls)->Name("W1/query_calls_only")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
