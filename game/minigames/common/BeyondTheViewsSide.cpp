/*
 * Works out one x from the camera's view bounds and the margin, and remembers the screen size it
 * was worked out for, so that later frames recompute only after a change.
 */
#include "game/minigames/common/BeyondTheViewsSide.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"

namespace playhouse {

void BeyondTheViewsSide::reflect(engine::ClassBuilder<BeyondTheViewsSide>& c) {
    c.field("side", &BeyondTheViewsSide::side).limits(-1, 1);
    c.field("margin", &BeyondTheViewsSide::margin).limits(0, 100);
}

// Already when created, so that whatever starts at the object in the scene's first frame
// starts in the right place.
void BeyondTheViewsSide::onCreated() { place(); }

// Placed again because the view may have changed since creation; KeepWidthInView, for one, sets
// the camera's size at its start.
void BeyondTheViewsSide::onStart() { place(); }

void BeyondTheViewsSide::frameStep() {
    const engine::Screen& screen = engine().screen();
    if (placedFor_ != engine::Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)}) place();
}

void BeyondTheViewsSide::place() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Screen& screen = engine().screen();
    placedFor_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const engine::Bounds view = camera->viewBounds();
    // With a view from -5 to 5 and a margin of 1, side -1 gives x = -6 and side 1 gives 6; 0
    // counts as right.
    const float x = side < 0 ? view.min().x - margin : view.max().x + margin;
    const engine::Vec3 p = sceneObject().worldPosition();
    sceneObject().setWorldPosition({x, p.y, p.z});
}

PLAYHOUSE_REGISTER_COMPONENT(BeyondTheViewsSide)

}  // namespace playhouse
