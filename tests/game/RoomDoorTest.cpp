// The doors between the kitchen and the bedroom, in the real rooms: a door a grown-up walks
// through, standing on the room's floor line, with nothing in front of it or behind it, and its
// "Go In" button on it, big enough for a small finger and in the view whenever the door is.
#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

struct RoomDoor {
    const char* scene;
    const char* door;
};

// The wall meets the floor 804 pixels below the top of both rooms' backgrounds.
constexpr float kWallBottomPx = 804;

class RoomDoors : public PlaySceneFixture, public ::testing::WithParamInterface<RoomDoor> {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        ASSERT_TRUE(loadScene(GetParam().scene));
        step(70);  // past the opening second
    }
    engine::SceneObject& door() { return object(GetParam().door); }
    engine::Bounds doorBounds() { return object(std::string(GetParam().door) + "/Closed").getComponent<engine::SpriteRenderer>()->worldBounds(); }
    static bool inside(const std::string& path, const std::string& parent) {
        return path == parent || path.rfind(parent + "/", 0) == 0;
    }
};

TEST_P(RoomDoors, AGrownUpWalksThroughAndItStandsOnTheFloorLine) {
    float tallest = 0;
    for (engine::SceneObject* person : engine().findAllWithTag("Character"))
        if (auto* collider = person->getComponent<engine::Collider2D>())
            tallest = std::max(tallest, collider->bounds().size.y);
    ASSERT_GT(tallest, 3.0f) << "a grown-up is in the room";
    const engine::Bounds b = doorBounds();
    EXPECT_GE(b.size.y, 1.2f * tallest) << "taller than the tallest grown-up, with room to spare";
    EXPECT_GT(b.size.x, 2.0f);

    const engine::Bounds wall = object("Background").getComponent<engine::SpriteRenderer>()->worldBounds();
    const float floorLine = wall.max().y - kWallBottomPx / 100.0f;
    EXPECT_NEAR(b.min().y, floorLine, 0.08f) << "its lowest row is where the wall meets the floor";
}

// Every other picture of the room, shown or not yet shown (the fridge's open door, a garment a
// character may change into), keeps clear of the door.
TEST_P(RoomDoors, NothingStandsInFrontOfTheDoorOrBehindIt) {
    const engine::Bounds b = doorBounds();
    for (engine::SceneObject* o : engine().allObjects()) {
        auto* picture = o->getComponent<engine::SpriteRenderer>();
        const std::string path = o->path();
        if (!picture || !picture->hasContent() || path == "Background" || inside(path, GetParam().door) ||
            inside(path, "Main Camera"))
            continue;
        EXPECT_FALSE(picture->worldBounds().intersects2D(b)) << path << " overlaps " << GetParam().door;
    }
}

TEST_P(RoomDoors, ItsButtonIsBigAndInTheViewWithTheDoor) {
    // The camera pans as near to the door as the room allows.
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const float halfWidth = cam->orthographicSize * 1368.0f / 1024.0f;
    const engine::Bounds wall = object("Background").getComponent<engine::SpriteRenderer>()->worldBounds();
    const float x = std::clamp(door().worldPosition().x, wall.min().x + halfWidth, wall.max().x - halfWidth);
    cam->sceneObject().setWorldPosition({x, 0, -10});
    step();
    const engine::Bounds b = doorBounds();
    EXPECT_GE(b.min().x, x - halfWidth);
    EXPECT_LE(b.max().x, x + halfWidth);

    tap(screenOf(door().worldPosition()));
    step();
    auto& button = *object(std::string(GetParam().door) + "/Canvas/Go In").getComponent<engine::RectTransform>();
    const engine::Rect r = button.screenRect();
    EXPECT_GE(r.width, 80.0f);
    EXPECT_GE(r.height, 80.0f);
    EXPECT_GE(r.x, 0.0f);
    EXPECT_LE(r.right(), 1368.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.top(), 1024.0f);
    // On the door's upper half or above it, where a child looks for the way through.
    const engine::Vec2 middle = screenOf(door().worldPosition());
    const engine::Vec2 topRight = screenOf(b.max());
    EXPECT_GE(r.x + r.width / 2, middle.x - (topRight.x - middle.x));
    EXPECT_LE(r.x + r.width / 2, topRight.x);
    EXPECT_GE(r.y + r.height / 2, middle.y);
}

const RoomDoor kDoors[] = {{"Kitchen Interior", "Bedroom Door"}, {"Bedroom Interior", "Kitchen Door"}};

std::string roomName(const ::testing::TestParamInfo<RoomDoor>& info) {
    std::string n = info.param.scene;
    return n.substr(0, n.find(' '));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomDoors, ::testing::ValuesIn(kDoors), roomName);

}  // namespace
}  // namespace playhouse::testing
