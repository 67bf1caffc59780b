/*
 * Picks the main camera and converts between screen pixels and world units, with the camera's
 * position at the middle of the screen. Both conversions take their scale from the orthographic
 * size and the screen height, so they must change together to stay inverses.
 */
#include "engine/core/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : e->enabledCameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->sceneObject().compareTag("MainCamera")) return c;
        // Remembered as the fallback while the search for the tag goes on.
        if (!first) first = c;
    }
    return first;
}

Vec2 Camera::screenSize() const {
    const Screen& s = engine().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Camera::aspect() const {
    Vec2 s = screenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec2 size = screenSize();
    Vec3 c = sceneObject().worldPosition();
    // With size 5 and a height of 1000 pixels this is 0.01, so y = 750 lies 2.5 units above the
    // camera. A height of 0 gives the camera's own x and y.
    float unitsPerPixel = size.y > 0 ? 2 * orthographicSize / size.y : 0;
    return {c.x + (screen.x - size.x * 0.5f) * unitsPerPixel, c.y + (screen.y - size.y * 0.5f) * unitsPerPixel,
            c.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec2 size = screenSize();
    Vec3 c = sceneObject().worldPosition();
    float pixelsPerUnit = orthographicSize > 0 ? size.y / (2 * orthographicSize) : 0;
    return {(world.x - c.x) * pixelsPerUnit + size.x * 0.5f, (world.y - c.y) * pixelsPerUnit + size.y * 0.5f,
            world.z - c.z};
}

Bounds Camera::viewBounds() const {
    Vec3 c = sceneObject().worldPosition();
    // The second part is the full extent, hence the doubling; z is flat at 0, whatever the
    // camera's depth.
    return {{c.x, c.y, 0}, {2 * halfWidth(), 2 * orthographicSize, 0}};
}

}  // namespace engine

namespace engine {

void Camera::reflect(ClassBuilder<Camera>& c) {
    c.field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth);
}

PLAYHOUSE_REGISTER_COMPONENT(Camera)

}  // namespace engine
