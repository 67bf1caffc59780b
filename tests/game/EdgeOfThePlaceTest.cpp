// A thing held by one end and let go at the edge of the screen, with the view panned as far as
// it goes: the rest of it hangs beyond what the camera can ever show. It must land whole within
// sight, where the child can take it again, and not go home as if it fitted nowhere.

#include <algorithm>
#include <string>

#include "engine/core/Camera.h"
#include "engine/render/Renderer.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterManager.h"
#include "game/interaction/Interactable.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

struct Drawn {
    float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f;
};

Drawn drawnExtent(engine::SceneObject& thing) {
    Drawn d;
    for (engine::Renderer* part : thing.getComponentsInChildren<engine::Renderer>(false)) {
        if (!part->isActiveAndEnabled()) continue;
        engine::Bounds b = part->worldBounds();
        d.left = std::min(d.left, b.min().x), d.right = std::max(d.right, b.max().x);
        d.bottom = std::min(d.bottom, b.min().y), d.top = std::max(d.top, b.max().y);
    }
    return d;
}

class EdgeOfThePlace : public RealSceneFixture {};

TEST_F(EdgeOfThePlace, AThingLetGoHangingBeyondTheEdgeLandsWholeInSight) {
    struct Case {
        const char* scene;
        const char* thing;
        bool rightEdge;  // else the left one
    } cases[] = {
        {"Kitchen Interior", "Carrot", true},
        {"Bedroom Interior", "Ball", false},
        {"Playground", "Paper Plane", true},
        {"Playground", "Leo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ", " + c.thing + (c.rightEdge ? ", right edge" : ", left edge"));
        enter(c.scene);
        step(70);
        CameraController* pan = CameraController::instance.get();
        ASSERT_NE(pan, nullptr);
        const float halfWidth = engine::Camera::main()->halfWidth();
        const float edge = c.rightEdge ? pan->maximum_CameraX + halfWidth : pan->minimum_CameraX - halfWidth;
        engine::SceneObject& thing = object(c.thing);
        lookAt(thing.worldPosition().x);
        // A thing is held by the end away from the edge it goes to, a little inside its picture;
        // a character by its body.
        const Drawn before = drawnExtent(thing);
        const float width = before.right - before.left;
        const Vec2 grab = thing.getComponent<CharacterManager>()
                              ? thing.worldPosition().xy() + kCharacterGrab
                              : Vec2{c.rightEdge ? before.left + 0.15f * width : before.right - 0.15f * width,
                                     (before.bottom + before.top) / 2};
        const Vec2 offset = grab - thing.worldPosition().xy();
        // The finger goes to the edge in steps, the view following as far as it pans.
        press(at(grab.x, grab.y));
        step();
        const float towards = c.rightEdge ? 1.0f : -1.0f;
        for (int i = 1; i <= 12; ++i) {
            lookAt(c.rightEdge ? pan->maximum_CameraX : pan->minimum_CameraX);
            const Vec2 finger{edge - towards * 0.02f, grab.y};
            move(at(grab.x + (finger.x - grab.x) * static_cast<float>(i) / 12, grab.y));
            step();
        }
        ASSERT_GT((thing.worldPosition().xy().x + offset.x - edge) * towards, -0.1f) << "carried to the edge";
        ASSERT_GT(((c.rightEdge ? drawnExtent(thing).right : drawnExtent(thing).left) - edge) * towards, 0)
            << "hangs beyond the edge while held";
        release(at(edge - towards * 0.02f, grab.y));
        step(60);
        const Drawn after = drawnExtent(thing);
        // (A character's arms move a little as it stands again.)
        EXPECT_GE(after.left, pan->minimum_CameraX - halfWidth - 0.05f);
        EXPECT_LE(after.right, pan->maximum_CameraX + halfWidth + 0.05f);
        EXPECT_LT(std::fabs((c.rightEdge ? after.right : after.left) - edge), 0.5f)
            << "where it was let go, not sent home: drawn from " << after.left << " to " << after.right;
        EXPECT_TRUE(thing.activeInHierarchy());
        EXPECT_TRUE(loggedProblems().empty()) << logText();
    }
}

}  // namespace
}  // namespace playhouse::testing
