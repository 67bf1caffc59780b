#pragma once
// An orthographic camera. It looks down the z axis from its scene object's position; the
// orthographic size is half the visible height in world units.
//
// Screen positions are pixels with the origin at the bottom left of the screen.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class ClassBuilder;

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.2f, 0.2f, 0.25f, 1};
    // Cameras draw in increasing depth; the main camera is the enabled camera tagged
    // "MainCamera" (or, failing that, the first enabled camera).
    float depth = 0;

    static void reflect(ClassBuilder<Camera>& c);

    // The main camera of the current scene, or nullptr.
    static Camera* main();

    // Screen size this camera maps to (the engine's screen).
    Vec2 screenSize() const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    // World rectangle the camera sees.
    Bounds viewBounds() const;
    float aspect() const;
    float halfWidth() const { return orthographicSize * aspect(); }
};

}  // namespace engine
