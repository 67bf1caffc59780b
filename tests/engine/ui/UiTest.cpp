// UI: layout in canvas units, the canvas scaler, fills, and the event system's press, click and
// selection rules.

#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// Stands in for game code behind a button. The counts are static, so a test can read them without
// finding the component, and they outlive any one scene, which is why SetUp puts clicks back to
// zero.
class Counter : public engine::Component {
public:
    static inline int clicks = 0;
    static inline int lastArgument = 0;
    // Scene files name their call targets as text, so both methods have to be registered here
    // under exactly the strings that onClickCalls uses.
    static void reflect(engine::ClassBuilder<Counter>& c) {
        c.method("Count", &Counter::Count).method("CountBy", &Counter::CountBy);
    }
    void Count() { ++clicks; }
    void CountBy(int n) {
        clicks += n;
        lastArgument = n;
    }
};
PLAYHOUSE_REGISTER_COMPONENT(Counter)

class Ui : public EngineFixture {
protected:
    // The screen is given the same size as the canvas reference, so the scaler works out to 1 and
    // canvas units equal screen pixels. The rectangles and press points in these tests rely on
    // that.
    void SetUp() override {
        EngineFixture::SetUp();
        Counter::clicks = 0;
        engine().screen().width = 1368;
        engine().screen().height = 1024;
    }
    // A scene with one overlay canvas (reference 1368 x 1024) and a 200 x 100 button in the
    // middle that calls Counter.Count on "Listener".
    void buttonScene(bool interactable = true) {
        // One click makes both calls in list order: Count adds 1, then CountBy adds its argument
        // 10, so a full click is worth 11. The second call leaves out the component name, which
        // covers finding a method by its target and name alone.
        std::string json = R"({"scene": "Ui", "objects": [
          {"name": "Listener", "components": [{"class": "Counter"}]},
          {"name": "Canvas", "components": [{"class": "Canvas"},
             {"class": "CanvasScaler", "referenceResolution": [1368, 1024], "matchWidthOrHeight": 1},
             {"class": "RectTransform"}],
           "children": [{"name": "Play", "components": [
             {"class": "RectTransform", "sizeDelta": [200, 100]},
             {"class": "Image", "color": [1, 0.5, 0, 1]},
             {"class": "Button", "interactable": )" +
                           std::string(interactable ? "true" : "false") + R"(,
              "onClickCalls": [{"target": "Listener", "component": "Counter", "method": "Count"},
                               {"target": "Listener", "method": "CountBy", "argument": 10}]}]}]}]})";
        ASSERT_TRUE(loadSceneText(json)) << logText();
        step();
    }
    // Half of 1368 x 1024, the middle of the button. The button covers 584 to 784 across and 462
    // to 562 up, so (100, 100) is well clear of it.
    const Vec2 center{684, 512};
    const Vec2 outside{100, 100};
};

TEST_F(Ui, ButtonRectangleFollowsAnchorsPivotAndScale) {
    buttonScene();
    auto* rt = engine().find("Canvas/Play")->getComponent<engine::RectTransform>();
    // Centre anchors and pivot put the middle of the 200 x 100 button at (684, 512), so its corner
    // is at 684 - 100 = 584 and 512 - 50 = 462.
    engine::Rect r = rt->screenRect();
    EXPECT_FLOAT_EQ(r.x, 584);
    EXPECT_FLOAT_EQ(r.y, 462);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 100);

    // With both anchors and the pivot at the corner, the anchored position is the rectangle's own
    // corner. Scaling by 2 about that pivot leaves (10, 20) in place and only the far edges move:
    // 200 becomes 400.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->setAnchoredPosition({10, 20});
    rt->sceneObject().setLocalScale({2, 2, 1});
    r = rt->screenRect();
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.y, 20);
    EXPECT_FLOAT_EQ(r.width, 400);

    // With anchors apart, sizeDelta is added to the parent's size instead of being the size
    // itself: 1368 - 20 = 1348. The scale goes back to 1 first, leaving an unscaled element.
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-20, -20};
    rt->sceneObject().setLocalScale({1, 1, 1});
    EXPECT_FLOAT_EQ(rt->size().x, 1348) << "stretched with the parent";
}

// A parent's scale has to act on a child's offset as well as its size. In the first case the
// offset 100 becomes 50, so the child's middle is at 684 + 50 = 734; its width becomes 50, so its
// left edge is at 734 - 25 = 709.
TEST_F(Ui, ChildrenOfAScaledElementScaleAroundItsPivotWithIt) {
    // A 200 x 200 panel in the middle of the canvas (684, 512) with one child image.
    ASSERT_TRUE(loadSceneText(R"({"scene": "Ui", "objects": [{"name": "Canvas",
        "components": [{"class": "Canvas"}, {"class": "RectTransform"}],
        "children": [{"name": "Panel", "components": [{"class": "RectTransform", "sizeDelta": [200, 200]}],
          "children": [{"name": "Child", "components": [{"class": "RectTransform"}, {"class": "Image"}]}]}]}]})"))
        << logText();
    step();
    auto* panel = engine().find("Canvas/Panel")->getComponent<engine::RectTransform>();
    auto* child = engine().find("Canvas/Panel/Child")->getComponent<engine::RectTransform>();
    // With the panel's pivot at its corner, that corner sits at (684, 512) and the half-size panel
    // reaches 784. Its middle is 734, the halved offset brings the child's middle to 784, and half
    // of its width 50 leaves x = 759.
    struct Case {
        const char* what;
        // Scales multiply down the tree: a child of 100 with its own scale 2 under a panel at 0.5
        // is 100 wide again, while its offset is only halved, as the child's own scale does not
        // move its pivot.
        Vec2 panelScale, panelPivot, childScale, childAnchorMin, childAnchorMax, childPosition, childSizeDelta;
        engine::Rect expected;
        // The stretched child shows the difference between the two sizes: 200 - 20 = 180 before
        // scaling, and 90 on the screen.
        Vec2 expectedSize;  // before any scale
    };
    // clang-format off
    const Case cases[] = {
        {"half size: offset and size halved", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {100, 100}, {709, 487, 50, 50}, {100, 100}},
        {"about a corner pivot", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {100, 100}, {759, 537, 50, 50}, {100, 100}},
        {"stretched child: its margins halved too", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {1, 1}, {0, 0}, {-20, -20}, {639, 467, 90, 90}, {180, 180}},
        {"child's own scale on top of the panel's", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 2}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {100, 100}, {684, 462, 100, 100}, {100, 100}},
        {"scales differ by axis", {2, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 40}, {20, 20}, {684, 527, 40, 10}, {20, 20}},
        {"unscaled", {1, 1}, {0.5f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {100, 100}, {734, 462, 100, 100}, {100, 100}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same two objects serve all the cases, so everything that differs between cases is
        // written again each time; a value left out here would leak from one case into the next.
        panel->pivot = c.panelPivot;
        panel->sceneObject().setLocalScale({c.panelScale.x, c.panelScale.y, 1});
        child->anchorMin = c.childAnchorMin;
        child->anchorMax = c.childAnchorMax;
        child->setAnchoredPosition(c.childPosition);
        child->sizeDelta = c.childSizeDelta;
        child->sceneObject().setLocalScale({c.childScale.x, c.childScale.y, 1});
        // No frame is stepped after the changes, so the rectangle has to be worked out from the
        // current values and not from a layout kept from the last frame.
        engine::Rect r = child->screenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3);
        EXPECT_NEAR(child->size().x, c.expectedSize.x, 1e-3);
        EXPECT_NEAR(child->size().y, c.expectedSize.y, 1e-3);
        // Presses follow the same rectangle.
        auto& events = engine::EventSystem::current();
        // The middle must hit the child's image, and one unit past its right edge must hit
        // nothing. The panel has no image of its own, so it cannot answer for the child even where
        // it is larger.
        EXPECT_NE(events.graphicAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f}), nullptr);
        EXPECT_EQ(events.graphicAt({r.right() + 1, r.y + r.height * 0.5f}), nullptr);
    }
}

TEST_F(Ui, CanvasScalerFollowsWidthOrHeight) {
    struct Case {
        Vec2 screen;
        float match;
        float expected;
    };
    // The scaler is used on its own, without a scene or canvas, as scaleFor needs just the
    // reference resolution, the match value and the screen size passed in.
    engine::CanvasScaler scaler;
    scaler.referenceResolution = {1368, 1024};
    // Match 0 takes the width ratio and 1 the height ratio. Between them the blend is geometric:
    // ratios of 2 and 1 at match 0.5 give the square root of 2, about 1.414, where a plain average
    // would give 1.5.
    for (Case c :
         {Case{{1368, 1024}, 0, 1}, Case{{2736, 2048}, 0.5f, 2}, Case{{2736, 1024}, 0, 2}, Case{{2736, 1024}, 1, 1},
          Case{{2736, 1024}, 0.5f, 1.41421356f}, Case{{1024, 1368}, 1, 1.3359375f}}) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.scaleFor(c.screen), c.expected, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(Ui, APressThatBeginsAndEndsOverAButtonClicksItAndIsOverUi) {
    buttonScene();
    press(center);
    step();
    // Read while the finger is still down, a frame after the press, since the press alone must
    // already count as being over the UI and select the button.
    EXPECT_TRUE(engine().input().pointerOverUI());
    EXPECT_TRUE(engine().input().uiElementSelected()) << "a press on a button selects it";
    release(center);
    step();
    EXPECT_EQ(Counter::clicks, 11) << "scene calls, the second with its argument";
    EXPECT_EQ(Counter::lastArgument, 10);
}

TEST_F(Ui, AReleaseAwayFromTheButtonDoesNotClick) {
    buttonScene();
    press(center);
    step();
    // The finger leaves the button while still held, and a frame passes before the release, so the
    // pointer is seen outside first. The click is decided by where the press ends as well as where
    // it began.
    move(outside);
    step();
    EXPECT_FALSE(engine().input().pointerOverUI());
    release(outside);
    step();
    EXPECT_EQ(Counter::clicks, 0);
}

TEST_F(Ui, APressOnNothingClearsTheSelection) {
    buttonScene();
    tap(center);
    EXPECT_TRUE(engine().input().uiElementSelected()) << "a clicked button stays selected";
    // The selection is dropped by the press itself: the checks below run before any release.
    press(outside);
    step();
    EXPECT_FALSE(engine().input().uiElementSelected());
    EXPECT_FALSE(engine().input().pointerOverUI());
    EXPECT_EQ(engine::EventSystem::current().currentSelectedObject(), nullptr);
}

TEST_F(Ui, AButtonThatIsNotInteractableCatchesThePointerButNeverClicks) {
    buttonScene(false);
    tap(center);
    EXPECT_EQ(Counter::clicks, 0);
    // The tap above has ended, so a second press is held to read the pointer state. The disabled
    // button still blocks what lies behind it, but it does not become the selected element.
    press(center);
    step();
    EXPECT_TRUE(engine().input().pointerOverUI());
    EXPECT_FALSE(engine().input().uiElementSelected());
}

TEST_F(Ui, ClickListenersAddedAtRunTimeRunAfterTheSceneOnesAndTheButtonPlaysItsSound) {
    buttonScene();
    auto* button = engine().find("Canvas/Play")->getComponent<engine::Button>();
    int runTimeClicks = 0;
    // Starts at -1 so that a listener that never ran cannot be mistaken for one that ran before
    // any scene call. The value 11 proves that both scene calls had finished first.
    int seenBefore = -1;
    button->onClick.add([&] {
        ++runTimeClicks;
        seenBefore = Counter::clicks;
    });
    auto& source = button->sceneObject().addComponent<engine::AudioSource>();
    // Play on awake is switched off and the log cleared just before the tap, so the one play
    // counted below can only come from the click.
    source.setPlayOnAwake(false);
    source.setClip(engine::AudioClip::loadFile(
        std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "tests/engine/audio/clips/click.wav", "audio/click.wav"));
    button->audioSource = &source;
    engine::AudioLog::clear();
    tap(center);
    EXPECT_EQ(engine::AudioLog::countPlays("audio/click.wav"), 1);
    EXPECT_EQ(runTimeClicks, 1);
    EXPECT_EQ(seenBefore, 11);
}

TEST_F(Ui, FilledPolygonsCoverTheirShareOfTheSquare) {
    // The shoelace formula: cross products of neighbouring corners add up to twice the signed
    // area. The absolute value makes the result independent of the winding, and an empty polygon
    // gives 0 because the loop never runs.
    auto area = [](const std::vector<Vec2>& p) {
        float a = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 u = p[i], v = p[(i + 1) % p.size()];
            a += u.x * v.y - v.x * u.y;
        }
        return std::fabs(a) * 0.5f;
    };
    // Shapes are in a unit square, so the expected area is simply the fill amount, whatever the
    // method or origin. Amounts 0 and 1 check the empty and the full shape.
    struct Case {
        engine::FillMethod method;
        int origin;
        float amount;
        float expected;
    };
    using engine::FillMethod;
    for (Case c : {Case{FillMethod::Horizontal, 0, 0.3f, 0.3f}, Case{FillMethod::Vertical, 1, 0.25f, 0.25f},
                   Case{FillMethod::Radial360, 0, 0.5f, 0.5f}, Case{FillMethod::Radial360, 2, 0.25f, 0.25f},
                   Case{FillMethod::Radial360, 1, 1, 1}, Case{FillMethod::Radial180, 0, 0.5f, 0.5f},
                   Case{FillMethod::Radial180, 3, 1, 1}, Case{FillMethod::Radial90, 0, 0.5f, 0.5f},
                   Case{FillMethod::Radial90, 2, 1, 1}, Case{FillMethod::Radial360, 0, 0, 0}}) {
        EXPECT_NEAR(area(engine::Image::filledPolygon(c.method, c.origin, true, c.amount)), c.expected, 0.01)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    // Clockwise from the bottom: a quarter of a radial 360 fill lies on the left.
    auto quarter = engine::Image::filledPolygon(FillMethod::Radial360, 0, true, 0.25f);
    for (Vec2 p : quarter) EXPECT_LE(p.x, 0.5f + 1e-4f);
}

}  // namespace
}  // namespace playhouse::testing
