// Time, delayed routines and operations invoked by name, as frame tables at 1/60 s.

#include "engine/core/Engine.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Routine;

// Records the frame numbers its routines reach, so that a test can compare a whole timeline with a
// table. A step is 1/60 s, so a wait of 0.05 s takes 3 frames and one of 0.1 s takes 6.
class Waiter : public engine::Component {
public:
    std::vector<long> marks;  // frame numbers at which the routine got past each wait
    long frame() const { return engine().time().frameCount; }

    // Each wait starts counting only when the one before it has ended, so a frozen scaled wait
    // also holds back the real-time wait behind it.
    Routine scaledThenReal() {
        co_await engine::wait(0.05f);
        marks.push_back(frame());
        co_await engine::waitReal(0.1f);
        marks.push_back(frame());
        co_await engine::nextFrame();
        marks.push_back(frame());
    }
    Routine realOnly() {
        co_await engine::waitReal(0.1f);
        marks.push_back(frame());
    }
    // Stops itself from inside: deactivates or destroys its own object, or stops its routines.
    Routine endsItself(int how) {
        co_await engine::wait(0.05f);
        marks.push_back(frame());
        if (how == 0) sceneObject().setActive(false);
        if (how == 1) stopAllRoutines();
        // The component goes away while its own routine is still running, so nothing between here
        // and the next wait may touch a member such as marks.
        if (how == 2) engine().destroyNow(sceneObject());
        co_await engine::nextFrame();
        marks.push_back(frame());  // never reached
    }
    Routine immediate() {
        marks.push_back(-1);  // runs inside startRoutine, before the first wait
        // Even a wait of zero seconds suspends: the mark below comes in the next frame, not inside
        // startRoutine.
        co_await engine::wait(0.0f);
        marks.push_back(frame());
    }
};

class Routines : public EngineFixture {
protected:
    Waiter& waiter() {
        auto& o = make("Waiter");
        return o.addComponent<Waiter>();
    }
};

TEST_F(Routines, ScaledWaitThenRealWaitThenNextFrame) {
    auto& w = waiter();
    step();  // frame 1
    w.startRoutine(w.scaledThenReal());
    // Runs frames 2 to 11, just enough for the last mark.
    step(10);
    // 0.05 s after frame 1 is frame 4; 0.1 s real after that is frame 10; then frame 11.
    EXPECT_EQ(w.marks, (std::vector<long>{4, 10, 11}));
}

TEST_F(Routines, ScaledWaitsStopWhileTheTimeScaleIsZeroRealWaitsDoNot) {
    auto& w = waiter();
    step();
    engine().setTimeScale(0);
    w.startRoutine(w.scaledThenReal());
    auto& w2 = make("Other").addComponent<Waiter>();
    // Also started in frame 1; 0.1 s is 6 frames, so its mark is 7 although scaled time stands
    // still.
    w2.startRoutine(w2.realOnly());
    step(30);
    EXPECT_TRUE(w.marks.empty()) << "scaled wait frozen";
    EXPECT_EQ(w2.marks, (std::vector<long>{7})) << "real-time wait ran on";
    engine().setTimeScale(1);
    // Scaled time stood still up to frame 31, so the wait still has its whole 0.05 s to go: 31 + 3
    // = 34.
    step(3);
    EXPECT_EQ(w.marks, (std::vector<long>{34}));
}

TEST_F(Routines, RoutineRunsAtOnceUntilItsFirstWait) {
    auto& w = waiter();
    w.startRoutine(w.immediate());
    EXPECT_EQ(w.marks, (std::vector<long>{-1}));
    step();
    EXPECT_EQ(w.marks, (std::vector<long>{-1, 1}));
}

TEST_F(Routines, DeactivatingOrDestroyingTheObjectEndsItsRoutines) {
    auto& a = waiter();
    auto& b = make("B").addComponent<Waiter>();
    a.startRoutine(a.scaledThenReal());
    // The handle is kept because it can still be asked after b and its object are destroyed.
    auto handle = b.startRoutine(b.scaledThenReal());
    EXPECT_TRUE(handle.running());
    a.sceneObject().setActive(false);
    engine().destroy(b.sceneObject());
    step(20);
    EXPECT_TRUE(a.marks.empty());
    EXPECT_FALSE(handle.running());
    a.sceneObject().setActive(true);
    step(20);
    EXPECT_TRUE(a.marks.empty()) << "a deactivated routine does not come back";
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    // Each way gets a fresh Waiter, but the frame count runs on from one to the next, so the
    // number of marks is compared and not their values.
    for (int how : {0, 1, 2}) {
        auto& w = waiter();
        std::vector<long>* marks = &w.marks;
        auto handle = w.startRoutine(w.endsItself(how));
        // The third frame ends the 0.05 s wait and the routine ends itself there; the fourth is
        // the one in which a surviving routine would add its second mark.
        step(4);
        EXPECT_FALSE(handle.running()) << "way " << how;
        // In way 2 the Waiter has been destroyed and marks points into it, so the vector may be
        // read only for the other two.
        if (how != 2) {
            EXPECT_EQ(marks->size(), 1u) << "way " << how;
        }
        step(2);
    }
}

TEST_F(Routines, StopRoutineEndsOnlyThatRoutine) {
    auto& w = waiter();
    auto first = w.startRoutine(w.realOnly());
    w.startRoutine(w.realOnly());
    // Both routines come from the same method of the same component, so only the handle tells them
    // apart. With both running, the 6 frames (0.1 s) below would leave two marks.
    w.stopRoutine(first);
    step(6);
    EXPECT_EQ(w.marks.size(), 1u);
}

TEST_F(Routines, TimeAdvancesByScaledAndRealSeconds) {
    step(60);
    EXPECT_NEAR(engine().time().time, 1.0, 1e-4);
    engine().setTimeScale(0.5f);
    // 60 frames at half scale add 0.5 s to time but a full second to unscaledTime, while
    // frameCount grows the same at either scale.
    step(60);
    EXPECT_NEAR(engine().time().time, 1.5, 1e-4);
    EXPECT_NEAR(engine().time().unscaledTime, 2.0, 1e-4);
    EXPECT_FLOAT_EQ(engine().time().deltaTime, kFrame * 0.5f);
    EXPECT_EQ(engine().time().frameCount, 120);
}

class Invokes : public EngineFixture {
protected:
    // The journal and nextLabel are static and outlive a test. The journal is therefore emptied
    // first, and the label is set before the component is added and put back afterwards.
    Recorder& target() {
        Journal::clear();
        Recorder::nextLabel = "T";
        auto& r = make("Target").addComponent<Recorder>();
        Recorder::nextLabel = "?";
        return r;
    }
    // The frame after the @ is the one in which pings() is called, not the one in which the method
    // ran, so it can't be used to check when a call came.
    std::vector<std::string> pings() {
        std::vector<std::string> out;
        for (auto& l : Journal::lines())
            if (l.find("Ping") != std::string::npos || l.find("Say") != std::string::npos)
                out.push_back(l + "@" + std::to_string(engine().time().frameCount));
        return out;
    }
};

TEST_F(Invokes, InvokeByNameAfterADelay) {
    auto& r = target();
    r.invoke("Ping", 0.25f);
    // 0.25 s is 15 frames, so this stops one frame before the call is due.
    step(14);
    EXPECT_TRUE(pings().empty());
    step();
    EXPECT_EQ(pings().size(), 1u) << "due at frame 15";
    EXPECT_FALSE(r.isInvoking("Ping"));
}

TEST_F(Invokes, RepeatingCancelAndUnknownMethods) {
    auto& r = target();
    r.invokeRepeating("Ping", 0.1f, 0.1f);
    // The calls fall in frames 6, 12, 18, 24 and 30, the fifth in the very last of these steps.
    step(30);
    EXPECT_EQ(pings().size(), 5u);
    r.cancelInvoke("Ping");
    step(30);
    EXPECT_EQ(pings().size(), 5u);

    r.invoke("NoSuchMethod", 0);
    step();
    EXPECT_TRUE(logContains("no method \"NoSuchMethod\" on Recorder of \"Target\""));
}

TEST_F(Invokes, AnInvokeOfADestroyedComponentNeverRuns) {
    auto& r = target();
    r.invoke("Ping", 0.1f);
    engine().destroy(r.sceneObject());
    // Goes well past the 6 frames after which Ping would have been due.
    step(20);
    EXPECT_TRUE(pings().empty());
}

TEST_F(Invokes, ReflectionCallsMethodsWithAnArgument) {
    auto& r = target();
    EXPECT_TRUE(engine::Reflection::call(r, "Say", "hello"));
    EXPECT_TRUE(engine::Reflection::callOnObject(r.sceneObject(), "Ping"));
    // No step lies between the calls and these checks, so both must have run at once. Ping came
    // last and is the last line; the earlier Say line has to be searched for.
    EXPECT_EQ(Journal::lines().back(), "T:Ping");
    EXPECT_NE(std::find(Journal::lines().begin(), Journal::lines().end(), "T:Say hello"), Journal::lines().end());
    EXPECT_FALSE(engine::Reflection::callOnObject(r.sceneObject(), "Missing"));
}

}  // namespace
}  // namespace playhouse::testing
