#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/particles/ParticleEffectAt.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public EngineFixture {
protected:
    // A system that does nothing by itself until asked: no rate, no bursts, no playing on awake.
    ParticleSystem& system(const std::string& name = "Sparkles") {
        auto& o = make(name);
        o.setActive(false);
        auto& ps = o.addComponent<ParticleSystem>();
        ps.playOnAwake = false;
        ps.emissionRate = 0;
        ps.looping = false;
        ps.duration = 1;
        ps.startLifetime = 0.5f;
        ps.startSpeed = 1;
        o.setActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountInTheFramePlayWasCalled) {
    auto& ps = system();
    ps.bursts = {{0, 30}, {0.5f, 5}};
    struct Player : engine::Component {
        ParticleSystem* target = nullptr;
        void frameStep() override {
            if (engine().time().frameCount == 3) target->play();
        }
    };
    make("Player").addComponent<Player>().target = &ps;
    step(3);
    EXPECT_EQ(ps.particleCount(), 30);
    step(29);
    EXPECT_EQ(ps.particleCount(), 30);
    step(1);  // frame 33: the first 30 have lived their 0.5 s, the second burst is there
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_TRUE(ps.isPlaying());
    step(30);  // frame 63: the run is over at 1 s and its last particle gone
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isPlayingOrShowing());
}

TEST_F(ParticleSystemTest, EmissionRateOverTime) {
    auto& ps = system();
    ps.emissionRate = 10;
    ps.startLifetime = 5;
    ps.duration = 2;
    ps.play();
    step(60);
    EXPECT_EQ(ps.particleCount(), 10);
    step(60);  // the run ends at 2 s: 20 particles, then no more
    EXPECT_EQ(ps.particleCount(), 20);
    EXPECT_FALSE(ps.isEmitting());
    step(60);
    EXPECT_EQ(ps.particleCount(), 20);
    EXPECT_TRUE(ps.isPlaying());  // until the last particle is gone
}

TEST_F(ParticleSystemTest, PlayAfterARunEndedIsANewBurstWhileTheLastParticlesFly) {
    auto& ps = system();
    ps.duration = 0.2f;
    ps.startLifetime = 2;
    ps.bursts = {{0, 6}};
    ps.play();
    step(1);
    ps.play();  // the run still goes on: nothing new
    step(1);
    EXPECT_EQ(ps.particleCount(), 6);
    step(20);  // the run ended at 0.2 s; its particles fly on
    ASSERT_FALSE(ps.isEmitting());
    ASSERT_TRUE(ps.isPlaying());
    ps.play();
    step(1);
    EXPECT_EQ(ps.particleCount(), 12) << "a second burst over the first one's particles";
    EXPECT_TRUE(ps.isEmitting());
}

TEST_F(ParticleSystemTest, LoopingRunsRepeatTheirBursts) {
    auto& ps = system();
    ps.looping = true;
    ps.duration = 0.5f;
    ps.startLifetime = 10;
    ps.bursts = {{0, 4}};
    ps.play();
    step(1);
    EXPECT_EQ(ps.particleCount(), 4);
    step(60);  // two more runs began, at 0.5 s and 1 s
    EXPECT_EQ(ps.particleCount(), 12);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesLiveOut) {
    auto& ps = system();
    ps.looping = true;
    ps.emissionRate = 60;
    ps.play();  // between frames: the run advances from the next frame on, one particle a frame
    step(10);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    step(5);
    EXPECT_EQ(ps.particleCount(), 10);  // no new ones
    step(30);
    EXPECT_EQ(ps.particleCount(), 0);

    ps.play();
    step(10);
    ps.stop(true, /*clear=*/true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    auto& parent = system("Fountain");
    auto& o = make("Drops", &parent.sceneObject());
    auto& child = o.addComponent<ParticleSystem>();
    child.playOnAwake = false;
    parent.play();
    EXPECT_TRUE(child.isPlaying());
    parent.play();  // a system that plays goes on
    parent.stop();
    EXPECT_FALSE(child.isPlaying());
    // Play by name (buttons, events) plays the children too.
    EXPECT_TRUE(engine::Reflection::call(parent, "Play"));
    EXPECT_TRUE(child.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveFallAndFollowTheirSpace) {
    auto& ps = system();
    ps.direction = 0;  // to the right
    ps.spread = 0;
    ps.startSpeed = 2;
    ps.gravity = 3;
    ps.startLifetime = 5;
    ps.sceneObject().setLocalPosition({1, 1, 0});
    ps.emit(1);
    step(30);
    auto p = ps.worldPositionOf(ps.particles().at(0));
    // 0.5 s: x = 1 + 2 × 0.5; y falls about ½ g t² (stepped once a frame).
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1 - 0.5f * 3 * 0.25f, 0.05f);

    // In local space the particles move with their object; in world space they stay.
    ps.sceneObject().setLocalPosition({4, 1, 0});
    EXPECT_NEAR(ps.worldPositionOf(ps.particles().at(0)).x, 5.0f, 1e-3f);
    ps.clear();
    ps.simulationSpace = engine::ParticleSpace::World;
    ps.emit(1);
    ps.sceneObject().setLocalPosition({0, 0, 0});
    EXPECT_NEAR(ps.worldPositionOf(ps.particles().at(0)).x, 4.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    auto& ps = system();
    ps.maxParticles = 12;
    ps.bursts = {{0, 50}};
    ps.play();
    step();
    EXPECT_EQ(ps.particleCount(), 12);
}

// Values set from code are not checked like scene values: the system itself keeps its counts
// in range and at most kMaxParticlesAlive particles alive.
TEST_F(ParticleSystemTest, HugeValuesFromCodeStayWithinTheParticlesAlive) {
    struct Case {
        const char* what;
        float rate;
        std::vector<engine::ParticleBurst> bursts;
        int maxParticles;
        int aliveAfterASecond;
    };
    const Case cases[] = {
        {"a rate beyond any int", 1e30f, {}, 1000, 1000},
        {"bursts that sum beyond the int limit", 0, {{0, 2147483647}, {0, 2147483647}}, 2147483647,
         ParticleSystem::kMaxParticlesAlive},
        {"a huge rate with no cap but the engine's", 1e9f, {}, 2147483647, ParticleSystem::kMaxParticlesAlive},
        {"a negative cap", 100, {}, -5, 0},
    };
    for (const Case& c : cases) {
        auto& ps = system(c.what);
        ps.emissionRate = c.rate;
        ps.bursts = c.bursts;
        ps.maxParticles = c.maxParticles;
        ps.startLifetime = 1e9f;
        ps.looping = true;
        ps.play();
        step(60);
        EXPECT_EQ(ps.particleCount(), c.aliveAfterASecond) << c.what;
        engine().destroyNow(ps.sceneObject());
    }
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    auto& a = system("A");
    auto& b = system("B");
    for (ParticleSystem* ps : {&a, &b}) {
        ps->randomSeed = 7;
        ps->startSpeed = {1, 3};
        ps->emit(5);
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    EXPECT_NE(a.particles()[0].velocity, a.particles()[1].velocity);
}

TEST_F(ParticleSystemTest, DeactivatingRemovesTheParticles) {
    auto& ps = system();
    ps.looping = true;
    ps.emissionRate = 30;
    ps.play();
    step(20);
    ps.sceneObject().setActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.sceneObject().setActive(true);
    step(20);
    EXPECT_EQ(ps.particleCount(), 0);  // played on awake only when first enabled
}

TEST_F(ParticleSystemTest, FromASceneFileWithPlayOnAwake) {
    ASSERT_TRUE(loadSceneText(R"({ "scene": "S", "objects": [
        { "name": "Steam", "components": [ { "class": "ParticleSystem", "looping": false, "duration": 1,
            "emissionRate": 0, "bursts": [ { "time": 0, "count": 8 } ], "startLifetime": [0.5, 1],
            "startColor": "#ffffff80", "sortingLayerName": "Drag", "sortingOrder": 4 } ] },
        { "name": "Bad", "components": [ { "class": "ParticleSystem", "startSize": "big", "bursts": [ { "time": 1 } ] } ] } ] })"));
    auto* ps = engine().find("Steam")->getComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_TRUE(ps->isPlaying());
    step();
    EXPECT_EQ(ps->particleCount(), 8);
    EXPECT_FLOAT_EQ(ps->startLifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(ps->startColor.a, 128 / 255.0f);
    EXPECT_EQ(ps->sortingOrder, 4);
    EXPECT_TRUE(logContains("Bad")) << logText();
    EXPECT_TRUE(logContains("startSize")) << logText();
    EXPECT_TRUE(logContains("bursts[0]")) << logText();
}

}  // namespace
}  // namespace playhouse::testing

namespace playhouse::testing {
namespace {

TEST_F(ParticleSystemTest, AnEffectPlayedAtAPointComesThereAndGoesOnceItsParticlesAreGone) {
    auto& original = system("Explosion");
    original.bursts = {{0, 12}};
    auto& sparks = make("Sparks", &original.sceneObject()).addComponent<ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.emissionRate = 0;
    sparks.looping = false;
    sparks.duration = 1;
    sparks.startLifetime = 1.5f;
    sparks.bursts = {{0, 5}};
    original.sceneObject().setActive(false);  // a template waiting in the scene

    ParticleSystem* effect = engine::playEffectAt(original, {3, 2, 0});
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect, &original);
    engine::Ref<engine::SceneObject> copy = &effect->sceneObject();
    EXPECT_EQ(copy->worldPosition(), (engine::Vec3{3, 2, 0}));
    step();
    EXPECT_EQ(effect->particleCount(), 12);
    EXPECT_FALSE(original.sceneObject().activeSelf()) << "the template stays as it was";
    stepSeconds(1.4f);
    EXPECT_TRUE(copy) << "the child's sparks live longer than the parent's";
    stepSeconds(0.3f);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(engine().find("Explosion") == nullptr) << "only the inactive template is left";
}

}  // namespace
}  // namespace playhouse::testing
