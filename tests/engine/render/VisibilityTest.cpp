// Became-visible and became-invisible reports as a renderer's world bounds enter and leave the
// main camera's view.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/DrawingSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

// Writes down the visibility hooks in the order they arrive. Tests compare the whole list, so a
// repeated, missing or misplaced report fails just like a wrong one.
class VisibilityJournal : public engine::Component {
public:
    std::vector<std::string> events;
    void onBecameVisible() override { events.push_back("visible"); }
    void onBecameInvisible() override { events.push_back("invisible"); }
};

using Events = std::vector<std::string>;

class Visibility : public RenderFixture {};

TEST_F(Visibility, EnteringAndLeavingTheViewReportsOnceEach) {
    // The view is 2 × 2 units around the origin; the sprite is 1 unit across.
    auto& r = spriteAt("Cup", "red_square.svg", {5, 0, 0});
    // Added before the first step, because reports are sent during a step and an earlier one would
    // be missed.
    auto& journal = r.sceneObject().addComponent<VisibilityJournal>();
    step();
    EXPECT_TRUE(journal.events.empty()) << "starts out of view";
    EXPECT_FALSE(r.isVisible());

    r.sceneObject().setLocalPosition({1.4f, 0, 0});  // its left edge (0.9) is inside the view
    // Several steps in view, yet one entry: a report marks a change and is not repeated each
    // frame.
    step(3);
    EXPECT_EQ(journal.events, (Events{"visible"}));
    EXPECT_TRUE(r.isVisible());

    r.sceneObject().setLocalPosition({1.6f, 0, 0});  // left edge at 1.1: out
    step();
    EXPECT_EQ(journal.events, (Events{"visible", "invisible"}));
    EXPECT_FALSE(r.isVisible());
}

TEST_F(Visibility, CameraMovesCountLikeObjectMoves) {
    auto& r = spriteAt("Cup", "red_square.svg", {0, 0, 0});
    auto& journal = r.sceneObject().addComponent<VisibilityJournal>();
    step();
    // The view now spans 9 to 11 in x, far from the sprite at -0.5 to 0.5.
    camera->sceneObject().setLocalPosition({10, 0, -10});
    step();
    // The target is square, so the view reaches 10 units each way from x = 10 and spans 0 to 20.
    // The sprite's right half is inside, and partly in view counts as visible.
    camera->orthographicSize = 10;  // zoomed out far enough to see it again
    step();
    EXPECT_EQ(journal.events, (Events{"visible", "invisible", "visible"}));
}

TEST_F(Visibility, SwitchingARendererOffReportsInvisibleAndOnAgainVisible) {
    // Holds the sprite while the renderer is without it, so that the last case can put the same
    // one back. Declared outside the table because the lambda captures it by reference.
    std::shared_ptr<const engine::Sprite> kept;
    struct Case {
        const char* what;
        std::function<void(engine::SpriteRenderer&, bool)> set;
    } cases[] = {
        {"disabling the renderer", [](engine::SpriteRenderer& r, bool on) { r.setEnabled(on); }},
        {"deactivating the object", [](engine::SpriteRenderer& r, bool on) { r.sceneObject().setActive(on); }},
        {"removing the sprite", [&kept](engine::SpriteRenderer& r, bool on) {
             if (!on) kept = r.sprite;
             r.sprite = on ? kept : nullptr;
         }},
    };
    // Each way of switching off gets a fresh object, destroyed at the end so it cannot affect the
    // next case. A step follows each change, as that is when the change is noticed. In the second
    // case the journal sits on the deactivated object itself and must still hear "invisible".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& r = spriteAt("Cup", "red_square.svg", {0, 0, 0});
        auto& journal = r.sceneObject().addComponent<VisibilityJournal>();
        step();
        c.set(r, false);
        step();
        c.set(r, true);
        step();
        EXPECT_EQ(journal.events, (Events{"visible", "invisible", "visible"}));
        engine().destroyNow(r.sceneObject());
        step();
    }
}

TEST_F(Visibility, DestroyingAVisibleObjectSendsNothingAndReportsReachOtherComponents) {
    auto& r = spriteAt("Cup", "red_square.svg", {0, 0, 0});
    auto& journal = r.sceneObject().addComponent<VisibilityJournal>();
    auto& second = r.sceneObject().addComponent<VisibilityJournal>();
    step();
    EXPECT_EQ(journal.events, (Events{"visible"}));
    EXPECT_EQ(second.events, (Events{"visible"}));
    // Ends the object together with its components, so `r`, `journal` and `second` must not be
    // used from here on. The test can therefore only show that stepping on does no harm.
    engine().destroyNow(r.sceneObject());
    step(2);  // nothing to report to: no crash, no hook on a destroyed object
}

TEST_F(Visibility, WorksWithoutADrawingTarget) {
    // Takes away the target the fixture set. Visibility is worked out from world bounds and the
    // camera's view, so it must not depend on anything being drawn; the screen size set earlier
    // still gives the view its shape.
    engine().system<engine::DrawingSystem>().setTarget(nullptr);
    auto& r = spriteAt("Cup", "red_square.svg", {0, 0, 0});
    auto& journal = r.sceneObject().addComponent<VisibilityJournal>();
    step();
    EXPECT_EQ(journal.events, (Events{"visible"}));
}

}  // namespace
}  // namespace playhouse::testing
