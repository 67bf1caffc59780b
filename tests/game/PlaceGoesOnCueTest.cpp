// The first visit of a place shows, once, an arrow on the side where the rest of the place lies;
// it goes when the child pans the view, or by itself a few seconds later, and the next visit
// shows none.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Camera.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StoredSettings.h"
#include "game/shell/PlaceGoesOnCue.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

class PlaceGoesOn : public RealSceneFixture {
protected:
    bool shown(const char* side) {
        engine::SceneObject* arrow = engine().find(std::string("Cue Canvas/") + side + " Arrow");
        return arrow && arrow->activeInHierarchy();
    }
    float cameraX() { return engine::Camera::main()->sceneObject().worldPosition().x; }
};

TEST_F(PlaceGoesOn, AFirstVisitShowsOnceWhereThePlaceGoesOn) {
    struct Case {
        const char* scene;
        const char* side;   // where the rest of the place lies
        const char* other;
        float swipe;        // screen pixels the finger moves to pan towards the rest
    } cases[] = {{"Market", "Right", "Left", -400}, {"Kitchen Interior", "Left", "Right", 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        step(30);
        EXPECT_FALSE(shown(c.side)) << "not while the place settles";
        stepSeconds(1.0f);
        EXPECT_TRUE(shown(c.side));
        EXPECT_FALSE(shown(c.other));
        // A swipe across the top of the view pans towards the rest, and the arrow goes.
        const float start = cameraX();
        drag({684, 900}, {684 + c.swipe, 900}, 10);
        step(2);
        EXPECT_GT(std::abs(cameraX() - start), 1.0f) << "the view panned";
        EXPECT_FALSE(shown(c.side));
        EXPECT_EQ(engine::Platform::settings().getInt(PlaceGoesOnCue::shownKey(c.scene)), 1);
        // Next time, nothing.
        enter(c.scene);
        stepSeconds(2.0f);
        EXPECT_FALSE(shown(c.side)) << "once only";
        EXPECT_FALSE(shown(c.other));
    }
}

TEST_F(PlaceGoesOn, TheArrowGoesByItselfWhenTheChildDoesNotPan) {
    enter("Playground");
    stepSeconds(1.5f);
    ASSERT_TRUE(shown("Right"));
    stepSeconds(6.0f);
    EXPECT_FALSE(shown("Right"));
}

}  // namespace
}  // namespace playhouse::testing
