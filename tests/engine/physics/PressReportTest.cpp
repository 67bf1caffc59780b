// Press, drag and release reports go to the components of the collider drawn on top under a
// new press, and to no one else.

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/physics/PressReports.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// The camera and screen set up here make one world unit 100 pixels, so the tests can state pointer
// positions in world units and convert them with screenAt. Each ReportLog collects the reports its
// own object hears, and a test compares those lists.
class PressReportsTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // 1000 x 1000 pixels showing 10 x 10 world units around the origin.
        engine().screen().width = 1000;
        engine().screen().height = 1000;
        auto& cam = make("Main Camera");
        cam.setTag("MainCamera");
        cam.setLocalPosition({0, 0, -10});
        // orthographicSize is half the visible height, so 5 shows 10 units over 1000 pixels. The
        // factor 100 and the offset 500 in screenAt hold only for this size, this screen and a
        // camera at x = y = 0.
        cam.addComponent<engine::Camera>().orthographicSize = 5;
        // 4 x 4 pixels of four bytes each make the 64 bytes, all 255, so the picture is opaque
        // white.
        picture_ = engine::Sprite::fromPixels(4, 4, std::vector<uint8_t>(64, 255), "white");
    }

    // A 2 x 2 pressable thing; with a layer name it is drawn (on that sorting layer and order).
    ReportLog& thing(const std::string& name, Vec2 at, const char* layer = nullptr, int order = 0,
                     engine::SceneObject* parent = nullptr) {
        auto& b = box(name, at, {2, 2}, false, 0, parent);
        // Without a layer name no SpriteRenderer is added, which leaves a collider that can be
        // pressed but has no place in the drawing order.
        if (layer) {
            auto& r = b.sceneObject().addComponent<engine::SpriteRenderer>();
            r.sprite = picture_;
            r.sortingLayerName = layer;
            r.sortingOrder = order;
        }
        return b.sceneObject().addComponent<ReportLog>();
    }

    // The world origin is the middle of the screen: {0.2, 0} becomes pixel {520, 500}.
    static Vec2 screenAt(Vec2 world) { return {500 + world.x * 100, 500 + world.y * 100}; }

    std::shared_ptr<engine::Sprite> picture_;
};

TEST_F(PressReportsTest, TheTopmostDrawnColliderGetsPressDragAndRelease) {
    struct Part {
        const char* layer;
        int order;
    };
    struct Case {
        const char* what;
        Part a, b;
        const char* pressed;
    };
    const Case cases[] = {
        {"higher order", {"Default", 5}, {"Default", 2}, "A"},
        {"higher layer beats order", {"Default", 50}, {"Drag_Layer", 0}, "B"},
        {"a drawn one beats an undrawn one", {nullptr, 0}, {"Default", -10}, "B"},
        {"a tie goes to the one drawn later", {"Default", 1}, {"Default", 1}, "B"},
        {"undrawn: the later in the hierarchy", {nullptr, 0}, {nullptr, 0}, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both things hang under one group so that a single destroyNow clears them. Left behind,
        // they would lie under the next case's press.
        auto& group = make("Group");
        ReportLog& a = thing("A", {0, 0}, c.a.layer, c.a.order, &group);
        // A spans x from -1 to 1 and B from -0.5 to 1.5, so the press at x = 0.2 lies inside both
        // and only the drawing rules can choose between them.
        ReportLog& b = thing("B", {0.5f, 0}, c.b.layer, c.b.order, &group);
        ReportLog& pressed = std::string(c.pressed) == "A" ? a : b;
        ReportLog& other = &pressed == &a ? b : a;

        press(screenAt({0.2f, 0}));
        step();
        move(screenAt({3, 3}));  // far off: the drag still belongs to the pressed one
        step(2);
        release(screenAt({3, 3}));
        step();
        // The first step gives the press alone, the two steps with the pointer held give a drag
        // each, and the last step gives the release without another drag.
        EXPECT_EQ(pressed.lines, (Names{"press", "drag", "drag", "release"}));
        EXPECT_TRUE(other.lines.empty());
        engine().destroyNow(group);
    }
}

TEST_F(PressReportsTest, IgnoredPressesReachNoOne) {
    ReportLog& ignored = thing("Ignored", {0, 0}, "Drag_Layer", 10);
    // Its sorting layer and order would put it above "Below", so without this layer it would take
    // the press.
    ignored.sceneObject().setLayer(engine::Layers::kIgnoreRaycast);
    ReportLog& below = thing("Below", {0, 0}, "Default", 0);
    ReportLog& disabledLog = thing("Switched off", {3, 0}, "Default", 0);
    disabledLog.setEnabled(false);

    tap(screenAt({0, 0}));
    EXPECT_EQ(below.lines, (Names{"press", "release"})) << "Ignore Raycast colliders are never pressed";
    EXPECT_TRUE(ignored.lines.empty());

    tap(screenAt({3, 0}));
    EXPECT_TRUE(disabledLog.lines.empty()) << "disabled components hear nothing";

    tap(screenAt({-4, -4}));  // over nothing
    // The log is not emptied between taps: the two lines are still those of the first tap, and a
    // further report would raise the count.
    EXPECT_EQ(below.lines.size(), 2u);

    engine().input().setPointerOverUI(true);  // what the UI event system says over a button
    tap(screenAt({0, 0}));
    EXPECT_EQ(below.lines.size(), 2u) << "a press over a UI element presses no collider";
}

TEST_F(PressReportsTest, APressedObjectDestroyedMidPressIsForgotten) {
    ReportLog& log = thing("Toy", {0, 0}, "Default", 0);
    press(screenAt({0, 0}));
    step();
    // Shows that the press took hold. Otherwise the null check at the end would pass without
    // anything having been forgotten.
    EXPECT_EQ(engine().system<engine::PressReports>().pressedObject(), &log.sceneObject());
    engine().destroyNow(log.sceneObject());
    // A step with the pointer still down would normally send a drag, and its target is now gone.
    // `log` died with its object and must not be used from here on.
    step();
    release(screenAt({0, 0}));
    step();
    EXPECT_EQ(engine().system<engine::PressReports>().pressedObject(), nullptr);
}

}  // namespace
}  // namespace playhouse::testing
