// The touch dispatcher's events and the camera pan.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/CameraController.h"
#include "game/characters/CameraPropertiesCheck.h"
#include "game/core/ItemMover.h"
#include "game/core/MainScript.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// Counts the dispatcher's events.
struct EventCounts {
    int begins = 0, moves = 0, ends = 0;
    engine::Vec3 lastBegin;
    std::vector<int> ids;
    // The handlers keep a pointer to this object, so it must not be copied or moved once it
    // listens.
    void listen() {
        ids.push_back(MainScript::TouchBegin.add([this](engine::Vec3 p) {
            ++begins;
            lastBegin = p;
        }));
        ids.push_back(MainScript::TouchMoved.add([this] { ++moves; }));
        ids.push_back(MainScript::TouchEnded.add([this] { ++ends; }));
    }
};

const char* kButton = R"({"name": "Canvas", "components": [{"class": "Canvas"}, {"class": "RectTransform"}],
  "children": [{"name": "Settings", "position": [-584, 412], "components": [{"class": "RectTransform", "sizeDelta": [120, 120]},
               {"class": "Image"}, {"class": "Button"}]}]})";

class TouchDispatcher : public PlaySceneFixture {
protected:
    // Listens after the scene is loaded, so each count starts at zero with the test's own touches.
    void SetUp() override {
        PlaySceneFixture::SetUp();
        loadPlayScene(kButton);
        counts.listen();
    }
    EventCounts counts;
    // The button sits at (-584, 412) from the centre of a 1368 x 1024 screen: 684 - 584 = 100 and
    // 512 + 412 = 924. Moving the button in the text above means changing this point too.
    const Vec2 onButton{100, 924};
    const Vec2 onScene{700, 500};
};

TEST_F(TouchDispatcher, APressMovesAndEndsRaiseTheThreeEvents) {
    press(onScene);
    step();
    EXPECT_EQ(counts.begins, 1);
    // The begin event carries the screen position in pixels with z 0, not a world position.
    EXPECT_EQ(counts.lastBegin, engine::Vec3(700, 500, 0));
    step(5);  // holding still raises nothing
    EXPECT_EQ(counts.moves, 0);
    move({710, 500});
    step();
    move({720, 500});
    step();
    // The release is at the place of the last move, so it adds an end but no third move.
    release({720, 500});
    step();
    EXPECT_EQ(counts.moves, 2);
    EXPECT_EQ(counts.ends, 1);
}

// Only the begin is held back by the button. Listeners must therefore cope with moves and an end
// that no begin announced.
TEST_F(TouchDispatcher, APressThatBeginsOnAButtonRaisesNoBeginButItsMovesAndEnd) {
    press(onButton);
    step();
    move(onScene);
    step();
    release(onScene);
    step();
    EXPECT_EQ(counts.begins, 0);
    EXPECT_EQ(counts.moves, 1);
    EXPECT_EQ(counts.ends, 1);
    // Waits for the drag controller's delayed release, so that its effect on the flag is seen as
    // well.
    step(4);
    EXPECT_FALSE(ItemMover::stop) << "the drag controller tolerates an end without a begin";
}

// Keeps a UI element selected, as code may do; it steps before the dispatcher.
class Selector : public engine::Component {
public:
    // Selects again at each frame, because a press on empty space clears the selection.
    void frameStep() override { engine::EventSystem::current().setSelectedObject(engine().find("Canvas/Settings")); }
};

// A selected element stops the begin even though this press is nowhere near it, while the move
// still gets through.
TEST_F(TouchDispatcher, WhileAUiElementIsSelectedNewPressesAreIgnored) {
    object("Main Camera").addComponent<Selector>();
    step();
    press(onScene);
    step();
    move({710, 500});
    step();
    EXPECT_EQ(counts.begins, 0);
    EXPECT_EQ(counts.moves, 1);
}

TEST_F(TouchDispatcher, OnlyTheFirstFingerCountsAndACancelledTouchRaisesNoEnd) {
    // Has to be on, or the second finger of this test would not be delivered as a touch of its
    // own.
    engine().input().setMultiTouchEnabled(true);
    press(onScene, 0);
    step();
    press({200, 200}, 1);
    step();
    move({210, 200}, 1);
    step();
    EXPECT_EQ(counts.begins, 1);
    EXPECT_EQ(counts.moves, 0) << "the second finger moved, not the first";
    release(onScene, 0);
    step();
    // The first finger's lift raises the end although the second one is still down.
    EXPECT_EQ(counts.ends, 1);
    move({230, 200}, 1);  // the remaining finger is now index 0: moves without a begin
    step();
    EXPECT_EQ(counts.moves, 1);
    cancel(1);
    step();
    // Still 1 from the earlier lift: the cancelled touch has added nothing.
    EXPECT_EQ(counts.ends, 1);
}

TEST_F(TouchDispatcher, HalfTheBackgroundHeightIsPublished) {
    // The background is 10.24 units high, and half of that is 5.12.
    EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 5.12f);
    EXPECT_EQ(MainScript::instance.get(), engine().find("Touch")->getComponent<MainScript>());
}

class CameraPan : public PlaySceneFixture {
protected:
    engine::SceneObject& camera() { return object("Main Camera"); }
    CameraController& pan() { return *camera().getComponent<CameraController>(); }
};

// Each limit is half of what the background has over the view: (26 - 13.68) / 2 = 6.16.
TEST_F(CameraPan, LimitsComeFromTheBackgroundAndTheView) {
    loadPlayScene();
    // 26 units wide, view 13.68 wide.
    EXPECT_NEAR(pan().minimum_CameraX, -6.16f, 1e-4);
    EXPECT_NEAR(pan().maximum_CameraX, 6.16f, 1e-4);

    // The view is now 2 x 5 x 1920 / 1080 = 17.78 units wide and the background 30, so the limit
    // becomes (30 - 17.78) / 2 = 6.11. The limits do not follow such changes by themselves;
    // SetCameraRelatedSettings has to be called after them.
    engine().screen().width = 1920;
    engine().screen().height = 1080;
    camera().getComponent<engine::Camera>()->orthographicSize = 5;
    object("Background").setLocalScale({30.0f / 26.0f, 1, 1});
    pan().SetCameraRelatedSettings();
    EXPECT_NEAR(pan().minimum_CameraX, -6.1111f, 1e-3);
    EXPECT_NEAR(pan().maximum_CameraX, 6.1111f, 1e-3);

    object("Background").setLocalScale({0.5f, 1, 1});  // 13 units: narrower than the view
    pan().SetCameraRelatedSettings();
    EXPECT_GE(pan().minimum_CameraX, pan().maximum_CameraX);
}

TEST_F(CameraPan, DraggingTheSceneMovesTheCameraTheOtherWayUpToTheEdges) {
    loadPlayScene();
    // A height away from 0 would show a pan that resets y.
    camera().setWorldPosition({0, 0.5f, -10});
    // The view has 100 pixels to the unit, so 200 pixels are 2 units.
    drag({600, 500}, {800, 500});  // 2 units to the right
    EXPECT_NEAR(camera().worldPosition().x, -2, 1e-3);
    EXPECT_NEAR(camera().worldPosition().y, 0.5f, 1e-6) << "the pan keeps the camera's height";
    EXPECT_NEAR(camera().worldPosition().z, -10, 1e-6);
    // 1200 pixels would take the camera 12 units further left, from -2 to -14, so the limit has to
    // stop it.
    drag({100, 500}, {1300, 500}, 20);
    EXPECT_NEAR(camera().worldPosition().x, -6.16f, 1e-3) << "stops at the left edge";
    // The way between the edges is 12.32 units and one of these drags covers 12.9. The second one
    // therefore pushes against the right edge and must not get past it.
    drag({1300, 500}, {10, 500}, 20);
    drag({1300, 500}, {10, 500}, 20);
    EXPECT_NEAR(camera().worldPosition().x, 6.16f, 1e-3) << "stops at the right edge";
}

TEST_F(CameraPan, InTheBedroomTheWallStaysUnderTheFingerWhenMovesShareAFrameWithThePressOrTheLift) {
    // A real window often delivers the first move with the press, and the last with the lift.
    struct Case {
        const char* what;
        bool moveWithPress, moveWithLift;
    };
    const Case cases[] = {{"every event in a frame of its own", false, false},
                          {"the first move in the frame of the press", true, false},
                          {"the last move in the frame of the lift", false, true},
                          {"both", true, true}};
    const Vec2 from{1000, 944}, to{640, 944};  // along the wall, above everything that is carried
    for (const Case& c : cases) {
        ASSERT_TRUE(loadScene("Bedroom Interior"));
        stepSeconds(1.2f);
        // Starts in the middle of the range, as far as possible from both limits, so that stopping
        // at an edge does not distort the distance measured.
        const float middle = 0.5f * (pan().minimum_CameraX + pan().maximum_CameraX);
        camera().setWorldPosition({middle, camera().worldPosition().y, -10});
        engine::Camera& view = *camera().getComponent<engine::Camera>();
        // Measures the finger's way in world units with the camera's own view. It is negative for
        // this drag to the left, so the camera is expected to go right by the same amount.
        const float fingerUnits = view.screenToWorldPoint({to.x, to.y, 0}).x - view.screenToWorldPoint({from.x, from.y, 0}).x;
        press(from);
        // Without this move the first one comes in the next frame and already covers two tenths of
        // the way. The total stays the same, so all four cases share one expected result.
        if (c.moveWithPress) move(from + (to - from) * 0.1f);
        step();
        for (int k = 2; k <= 9; ++k) {
            move(from + (to - from) * (0.1f * static_cast<float>(k)));
            step();
        }
        move(to);
        // Leaving out the step puts the last move and the lift into the same frame. If that move
        // were lost, the camera would stop a tenth short.
        if (!c.moveWithLift) step();
        release(to);
        step(2);
        EXPECT_NEAR(camera().worldPosition().x, middle - fingerUnits, 1e-3f) << c.what;
    }

    // A thing carried with its last move in the frame of the lift never pans, however the lock
    // is freed in that frame.
    ASSERT_TRUE(loadScene("Bedroom Interior"));
    stepSeconds(1.2f);
    const float before = camera().worldPosition().x;
    const Vec2 car = screenOf(engine().find("Toy Car")->worldPosition());
    press(car);
    step();
    for (int k = 1; k <= 9; ++k) {
        move(car + Vec2{-30.0f * static_cast<float>(k), -20});
        step();
    }
    move(car + Vec2{-300, -20});
    release(car + Vec2{-300, -20});
    step(2);
    EXPECT_NEAR(camera().worldPosition().x, before, 1e-4f);
    // Makes sure the car really moved. A press that missed it and did nothing could also leave the
    // camera where it was.
    EXPECT_NE(screenOf(engine().find("Toy Car")->worldPosition()).x, car.x) << "the car was carried";
}

TEST_F(CameraPan, APressOnUiOrOnADraggableThingNeverPans) {
    loadPlayScene(std::string(kButton) + ",\n" + draggableJson("Apple", {0, 0}));
    drag({100, 924}, {400, 924});
    EXPECT_NEAR(camera().worldPosition().x, 0, 1e-6) << "a press that starts on a button";
    step(4);  // every release runs the drag controller's release 0.05 s later
    press(at(0, 0));
    step();
    // Confirms that the press took hold of the apple before the moves are judged.
    EXPECT_TRUE(ItemMover::selectedItem) << logText();
    for (int i = 1; i <= 10; ++i) {
        move(at(0.2f * i, 0));
        step();
    }
    release(at(2, 0));
    step(4);
    EXPECT_NEAR(camera().worldPosition().x, 0, 1e-6) << "a press on a draggable thing";
    // 200 pixels are again 2 units. The full distance shows that nothing from the button press or
    // the carried apple still holds the pan.
    drag({600, 300}, {800, 300});
    EXPECT_NEAR(camera().worldPosition().x, -2, 1e-3) << "after the drop, the next press pans again";
}

TEST_F(CameraPan, WhileAUiElementIsSelectedAPressNeverPans) {
    loadPlayScene(kButton);
    // Code selects the element each frame before the pan steps (a press on nothing clears it first).
    engine::SceneObject& selector = engine().createObject("Selector");
    selector.addComponent<Selector>();
    selector.setSiblingIndex(0);
    step();
    drag({600, 300}, {800, 300});
    EXPECT_NEAR(camera().worldPosition().x, 0, 1e-6);
}

TEST_F(CameraPan, ABackgroundNarrowerThanTheViewPinsTheCamera) {
    loadPlayScene();
    // (13 - 13.68) / 2 = -0.34, so the minimum comes out at 0.34 and the maximum at -0.34.
    object("Background").setLocalScale({0.5f, 1, 1});  // 13 units, the view is 13.68
    pan().SetCameraRelatedSettings();
    // The limits cross (0.34 and -0.34): the clamp gives one of them, whichever way the finger
    // goes, so the camera never strays further than the background's overhang.
    float lowest = std::min(pan().minimum_CameraX, pan().maximum_CameraX);
    float highest = std::max(pan().minimum_CameraX, pan().maximum_CameraX);
    EXPECT_NEAR(highest, 0.34f, 1e-4);
    EXPECT_NEAR(lowest, -0.34f, 1e-4);
    // Long drags both ways and one of 2 pixels, 0.02 units. Even that small one must put the
    // camera on a limit, since no position between the crossed limits can come out of the clamp.
    for (auto [from, to] : {std::pair{600.0f, 900.0f}, {900.0f, 100.0f}, {100.0f, 1300.0f}, {700.0f, 702.0f}}) {
        drag({from, 300}, {to, 300});
        float x = camera().worldPosition().x;
        EXPECT_TRUE(std::fabs(x - lowest) < 1e-4f || std::fabs(x - highest) < 1e-4f)
            << "a drag from " << from << " to " << to << " left x " << x;
    }
}

// The zoom grows in small steps until the view's left edge reaches the marker at -6.89. The half
// width is the size times 1024 / 1368, so the size must reach about 6.89 x 1368 / 1024 = 9.205.
TEST_F(CameraPan, FittingTheZoomToTheLeftMarker) {
    loadPlayScene(R"({"name": "Fit", "components": [{"class": "CameraPropertiesCheck", "mainCam": "Main Camera",
       "leftSide": "Left", "rightSide": "Right", "leftFinal": "Final", "rightFinal": "Final"}]},
      {"name": "Left"}, {"name": "Right"}, {"name": "Final", "position": [-6.89, 0]})");
    // The portrait turn of the screen happens at start: 1024 x 1368, view half width 5.12 * 1024 / 1368.
    EXPECT_EQ(engine().screen().width, 1024);
    float before = camera().getComponent<engine::Camera>()->orthographicSize;
    stepSeconds(1.0f);
    float after = camera().getComponent<engine::Camera>()->orthographicSize;
    EXPECT_GT(after, before);
    float halfWidth = after * 1024.0f / 1368.0f;
    EXPECT_LE(-halfWidth, -6.89f + 1e-4) << "the view's left edge is at or left of the marker";
    // Together with the check above this pins the size to the first step that reaches the marker:
    // far enough, but not 0.01 too far.
    EXPECT_GT(-(after - 0.01f) * 1024.0f / 1368.0f, -6.89f) << "one step less would not reach it";
    // The Left object started at x 0, so the fitting must also have moved it to the view's edge.
    EXPECT_NEAR(object("Left").worldPosition().x, -halfWidth, 1e-3);
}

}  // namespace
}  // namespace playhouse::testing
