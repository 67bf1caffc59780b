// The order of one frame: systems step in the written order of their phases, whatever order
// they were made in, with the frame steps, routines and invokes between pointer and tweens.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

std::vector<std::string>& trace() {
    static std::vector<std::string> lines;
    return lines;
}

template <engine::FramePhase P>
class PhaseProbe : public engine::EngineSystem {
public:
    static constexpr engine::FramePhase kPhase = P;
    explicit PhaseProbe(engine::Engine&) {}
    void step(engine::Engine&) override { trace().push_back("system " + std::to_string(static_cast<int>(P))); }
};

// A second system that claims the phase of PhaseProbe<Tweens>.
class TweensIntruder : public engine::EngineSystem {
public:
    static constexpr engine::FramePhase kPhase = engine::FramePhase::Tweens;
    explicit TweensIntruder(engine::Engine&) {}
    void step(engine::Engine&) override {}
};

}  // namespace

class FrameOrderProbe : public engine::Component {
public:
    void frameStep() override { trace().push_back("frame step"); }
    void Invoked() { trace().push_back("invoke"); }
    engine::Routine everyFrame() {
        for (;;) {
            co_await engine::nextFrame();
            trace().push_back("routine");
        }
    }
    static void reflect(engine::ClassBuilder<FrameOrderProbe>& c) { c.method("Invoked", &FrameOrderProbe::Invoked); }
};
PLAYHOUSE_REGISTER_COMPONENT(FrameOrderProbe)

// Notes its object's name in every frame step.
class NamedStepper : public engine::Component {
public:
    void frameStep() override { trace().push_back(sceneObject().name()); }
};

namespace {

using engine::FramePhase;
using FrameOrder = EngineFixture;

TEST_F(FrameOrder, SystemsStepInPhaseOrderWhateverOrderTheyWereMadeIn) {
    // Made last phase first: the order of making must not be the order of stepping.
    engine().system<PhaseProbe<FramePhase::Audio>>();
    engine().system<PhaseProbe<FramePhase::Drawing>>();
    engine().system<PhaseProbe<FramePhase::Particles>>();
    engine().system<PhaseProbe<FramePhase::Animation>>();
    engine().system<PhaseProbe<FramePhase::Physics>>();
    engine().system<PhaseProbe<FramePhase::Tweens>>();
    engine().system<PhaseProbe<FramePhase::Pointer>>();
    engine().system<PhaseProbe<FramePhase::UIEvents>>();
    engine().system<PhaseProbe<FramePhase::Ads>>();
    engine().system<PhaseProbe<FramePhase::Gate>>();
    auto& probe = make("Probe").addComponent<FrameOrderProbe>();
    step();  // the start hook and the first frame step
    probe.startRoutine(probe.everyFrame());
    probe.invoke("Invoked", 0);
    trace().clear();

    step();
    EXPECT_EQ(trace(), (std::vector<std::string>{"system 0", "system 1", "system 2", "system 3", "frame step",
                                                 "routine", "invoke", "system 4", "system 5", "system 6", "system 7",
                                                 "system 8", "system 9"}));
}

// Frame steps follow the hierarchy as it is in each frame, parents first, scene roots before
// the roots kept through scene loads, whatever changed since the frame before.
TEST_F(FrameOrder, FrameStepsFollowTheHierarchyAsItChangesBetweenFrames) {
    auto& a = make("A");
    a.addComponent<NamedStepper>();
    auto& c = make("C", &a);
    c.addComponent<NamedStepper>();
    auto& b = make("B");
    b.addComponent<NamedStepper>();
    engine::SceneObject* d = nullptr;
    NamedStepper* dStepper = nullptr;

    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> steps;
    };
    const Change changes[] = {
        {"as made", [] {}, {"A", "C", "B"}},
        {"an object made",
         [&] {
             d = &make("D");
             dStepper = &d->addComponent<NamedStepper>();
         },
         {"A", "C", "B", "D"}},
        {"a root moved first", [&] { b.setSiblingIndex(0); }, {"B", "A", "C", "D"}},
        {"a child moved to another parent", [&] { c.setParent(&b, true); }, {"B", "C", "A", "D"}},
        {"an object switched off", [&] { a.setActive(false); }, {"B", "C", "D"}},
        {"switched on again, a component disabled",
         [&] {
             a.setActive(true);
             dStepper->setEnabled(false);
         },
         {"B", "C", "A"}},
        {"a parent destroyed with its child", [&] { engine().destroyNow(b); }, {"A"}},
        {"a component enabled again, A kept through scene loads",
         [&] {
             dStepper->setEnabled(true);
             engine().markSurvivesSceneLoad(a);
         },
         {"D", "A"}},
        {"a component added to a stepping object", [&] { a.addComponent<NamedStepper>(); }, {"D", "A", "A"}},
        {"a component destroyed", [&] { engine().destroyNow(*dStepper); }, {"A", "A"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        trace().clear();
        step();
        EXPECT_EQ(trace(), change.steps);
    }
}

TEST_F(FrameOrder, TwoSystemsInOnePhaseStopTheProgramNamingTheNewOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine().system<PhaseProbe<FramePhase::Tweens>>();
    EXPECT_DEATH(engine().system<TweensIntruder>(), "TweensIntruder asks for a phase that has a system already");
}

}  // namespace
}  // namespace playhouse::testing
