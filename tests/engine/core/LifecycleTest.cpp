// The order in which the engine calls component hooks, and changes made from inside them.

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

// Notes, when created, what its fields hold: a label and a reference to another object.
class Peeker : public engine::Component {
public:
    std::string label;
    engine::Ref<engine::SceneObject> other;
    static void reflect(engine::ClassBuilder<Peeker>& c) {
        // These names are the keys that scene text uses for the two fields.
        c.field("label", &Peeker::label).field("other", &Peeker::other);
    }
    void onCreated() override {
        // An unset reference tests false, so it is written as "nothing" and not followed.
        Journal::lines().push_back(label + " sees " + (other ? other->name() : std::string("nothing")));
    }
};
PLAYHOUSE_REGISTER_COMPONENT(Peeker)

namespace {

using engine::SceneObject;
using Lines = std::vector<std::string>;

class Lifecycle : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Journal::clear();
    }
    // Adds a Recorder that has its label from the start. addComponent may run the created and
    // enabled hooks before it returns, too late for a label set afterwards, so the label goes
    // through the static nextLabel. It is put back to "?" so that a Recorder made another way does
    // not take over an old name.
    Recorder& rec(SceneObject& o, const std::string& label) {
        Recorder::nextLabel = label;
        auto& r = o.addComponent<Recorder>();
        Recorder::nextLabel = "?";
        return r;
    }
};

TEST_F(Lifecycle, SceneLoadRunsCreatedAndEnabledInHierarchyOrderThenStartBeforeFirstStep) {
    ASSERT_TRUE(loadSceneText(R"({"scene": "Order", "objects": [
        {"name": "A", "components": [{"class": "Recorder", "label": "A1"}, {"class": "Recorder", "label": "A2"}],
         "children": [{"name": "A child", "components": [{"class": "Recorder", "label": "C"}]}]},
        {"name": "B", "components": [{"class": "Recorder", "label": "B"}]}]})"));
    // Each component gets created and enabled as a pair before the next component has its turn. A
    // parent comes before its children, and a whole subtree before the next top-level object.
    EXPECT_EQ(Journal::lines(), (Lines{"A1:created", "A1:enabled", "A2:created", "A2:enabled", "C:created", "C:enabled",
                                       "B:created", "B:enabled"}));
    Journal::clear();
    step();
    // All starts come before the first step of any component, so a step can count on every other
    // component of the scene having started.
    EXPECT_EQ(Journal::lines(),
              (Lines{"A1:start", "A2:start", "C:start", "B:start", "A1:step", "A2:step", "C:step", "B:step"}));
    Journal::clear();
    step();
    EXPECT_EQ(Journal::lines(), (Lines{"A1:step", "A2:step", "C:step", "B:step"}));
}

// References are resolved after all objects exist but before any created hook runs; otherwise
// "First" could not see an object listed later.
TEST_F(Lifecycle, FieldsAndReferencesAreSetBeforeCreated) {
    // The created hook of the first object reads a reference to an object listed after it.
    ASSERT_TRUE(loadSceneText(R"({"scene": "Refs", "objects": [
        {"name": "First", "components": [{"class": "Peeker", "label": "first", "other": "Second/Deep"}]},
        {"name": "Second", "children": [{"name": "Deep"}]}]})"));
    EXPECT_EQ(Journal::lines(), (Lines{"first sees Deep"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivationAndDeactivationDisablesTheSubtree) {
    auto& parent = make("Parent");
    auto& child = make("Child", &parent);
    // Turned off before the recorders are added, so that even the created hooks are held back. The
    // child is active itself but counts as inactive through its parent.
    parent.setActive(false);
    rec(parent, "P");
    rec(child, "C");
    EXPECT_TRUE(Journal::lines().empty());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    // The held-back created hooks run now, parent first, each followed by its enabled hook.
    EXPECT_EQ(Journal::lines(), (Lines{"P:created", "P:enabled", "C:created", "C:enabled"}));
    Journal::clear();
    parent.setActive(false);
    // Turning off the parent reaches the child's component too, though the child itself was not
    // changed.
    EXPECT_EQ(Journal::lines(), (Lines{"P:disabled", "C:disabled"}));
    Journal::clear();
    step();
    EXPECT_TRUE(Journal::lines().empty()) << "no start or step while inactive";
    parent.setActive(true);
    EXPECT_EQ(Journal::lines(), (Lines{"P:enabled", "C:enabled"})) << "created runs only once";
}

TEST_F(Lifecycle, DisablingAComponentStopsItsStepsAndEnablingStartsItOnce) {
    auto& o = make("O");
    auto& r = rec(o, "R");
    step();
    r.setEnabled(false);
    // Three frames pass without a line from R, as a disabled component gets no steps.
    step(3);
    r.setEnabled(true);
    step();
    // After enabling again there is a second "enabled" but no second "start".
    EXPECT_EQ(linesOf("R"),
              (Lines{"R:created", "R:enabled", "R:start", "R:step", "R:disabled", "R:enabled", "R:step"}));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    auto& o = make("O");
    auto& r = rec(o, "R");
    // Watches the object without keeping it alive; it tests false once the object is gone.
    engine::Ref<SceneObject> ref(o);
    step();
    Journal::clear();
    // The object destroys itself from its own step. It must stay usable for the rest of the hook,
    // so isAlive() still gives 1 here.
    r.onStepAction = [this](Recorder& self) {
        engine().destroy(self.sceneObject());
        self.note("still here " + std::to_string(self.sceneObject().isAlive()));
    };
    step();
    // The disabled and destroyed hooks come after the step has finished, within the same frame.
    EXPECT_EQ(Journal::lines(), (Lines{"R:step", "R:still here 1", "R:disabled", "R:destroyed"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine().find("O"), nullptr);
}

TEST_F(Lifecycle, DestroyingAfterADelayWaitsScaledTime) {
    auto& o = make("O");
    engine::Ref<SceneObject> ref(o);
    engine().destroy(o, 0.5f);
    // 29 frames at 60 a second are about 0.483 s, just short of the delay.
    step(29);
    EXPECT_TRUE(ref);
    step();
    EXPECT_FALSE(ref) << "gone at the end of frame 30 (0.5 s)";
}

TEST_F(Lifecycle, ChangesMadeInsideHooksAreSafe) {
    // A step that destroys the next object in the same frame, and one that deactivates its parent.
    auto& a = make("A");
    auto& b = make("B");
    auto& c = make("C");
    auto& ra = rec(a, "A");
    rec(b, "B");
    auto& rc = rec(c, "C");
    step();
    Journal::clear();
    // destroyNow does not wait for the end of the frame, so B's hooks run in the middle of A's
    // step and B misses its own step. The walk over the components must cope with an entry that
    // goes away ahead of it.
    ra.onStepAction = [&](Recorder&) { engine().destroyNow(b); };
    // C turns off its own object, so its disabled hook runs before its step returns.
    rc.onStepAction = [&](Recorder& self) { self.sceneObject().setActive(false); };
    step();
    EXPECT_EQ(Journal::lines(), (Lines{"A:step", "B:disabled", "B:destroyed", "C:step", "C:disabled"}));
    Journal::clear();
    // This action clears itself, so the two steps below make one new object, not two.
    ra.onStepAction = [&](Recorder& self) {
        // Creating an object inside a step: it is created at once and starts next frame.
        auto& n = engine().createObject("New");
        rec(n, "N");
        self.onStepAction = nullptr;
    };
    step();
    step();
    // B is destroyed and C inactive, so neither writes a line. The first frame ends with
    // "N:enabled"; the second begins with N's start, before A's step.
    EXPECT_EQ(Journal::lines(), (Lines{"A:step", "N:created", "N:enabled", "N:start", "A:step", "N:step"}));
}

TEST_F(Lifecycle, DestroyedHooksMayDestroyOtherObjects) {
    auto& a = make("A");
    auto& b = make("B");
    rec(b, "B");
    auto& ra = rec(a, "A");
    // B is asked to go while the engine is already destroying A. One step must clear both, so
    // requests made during the clean-up are handled in the same frame.
    ra.onDestroyedAction = [&](Recorder&) { engine().destroy(b); };
    engine().destroy(a);
    step();
    EXPECT_EQ(engine().find("A"), nullptr);
    EXPECT_EQ(engine().find("B"), nullptr);
}

TEST_F(Lifecycle, SurvivorsGetTheAfterLoadNoticeAndLaterCopiesAreDestroyedAtOnce) {
    ASSERT_TRUE(loadSceneText(
        R"({"scene": "One", "objects": [{"name": "Music", "components": [{"class": "Recorder", "label": "M"}]}]})"));
    SceneObject* music = engine().find("Music");
    // Must come before the next load, which otherwise takes the object away with its scene.
    engine().markSurvivesSceneLoad(*music);
    engine::Ref<SceneObject> keeper(music);
    Journal::clear();
    ASSERT_TRUE(loadSceneText(
        R"({"scene": "Two", "objects": [{"name": "Local", "components": [{"class": "Recorder", "label": "L"}]}]})"));
    EXPECT_TRUE(keeper);
    EXPECT_EQ(engine().activeSceneName(), "Two");
    // The survivor gets no new created or enabled hook and no disabled one. Its notice comes after
    // the new scene's own hooks, so the new objects are ready when it runs.
    EXPECT_EQ(Journal::lines(), (Lines{"L:created", "L:enabled", "M:sceneLoaded"}));
}

// Hands itself to keepFirstInstance as soon as it is created, with one static reference shared by
// all copies.
class Keeper : public engine::Component {
public:
    static engine::Ref<Keeper> instance;
    void onCreated() override { engine().keepFirstInstance(*this, instance); }
};
engine::Ref<Keeper> Keeper::instance;

TEST_F(Lifecycle, KeepFirstInstanceKeepsTheFirstAndRemovesLaterCopies) {
    // The static reference outlives a single test, so it starts out empty here.
    Keeper::instance.reset();
    auto& first = make("Keeper");
    first.addComponent<Keeper>();
    // The test does not mark the first object as a survivor itself; lasting through scene changes
    // is part of what keepFirstInstance is expected to arrange.
    engine().newEmptyScene("Next");
    auto& second = make("Keeper");
    // Taken before the component is added, because the object is destroyed inside addComponent.
    // After that call neither `second` nor the returned component may be used.
    engine::Ref<SceneObject> secondRef(second);
    second.addComponent<Keeper>();
    EXPECT_FALSE(secondRef) << "the later copy is destroyed at once";
    EXPECT_TRUE(Keeper::instance);
    EXPECT_EQ(&Keeper::instance->sceneObject(), &first);
    // Another scene change shows that destroying the copy did not disturb the kept instance.
    engine().newEmptyScene("Third");
    EXPECT_TRUE(Keeper::instance);
}

}  // namespace
}  // namespace playhouse::testing
