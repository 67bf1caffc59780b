#pragma once
// How the world maps onto the drawing target for one frame: the main camera's view.

#include "engine/core/Math.h"

namespace engine {

class Camera;

struct WorldView {
    Vec2 center;               // world point at the middle of the target
    float pixelsPerUnit = 100;  // target pixels per world unit
    Vec2 targetSize{1368, 1024};

    // The camera's view on a target of `targetSize` pixels (the view's height fills the target).
    static WorldView of(const Camera& camera, Vec2 targetSize);

    // Target pixels, origin at the bottom left.
    Vec2 toScreen(Vec3 world) const {
        return {(world.x - center.x) * pixelsPerUnit + targetSize.x * 0.5f,
                (world.y - center.y) * pixelsPerUnit + targetSize.y * 0.5f};
    }
    // The world rectangle the target shows.
    Bounds bounds() const {
        return {{center.x, center.y, 0}, {targetSize.x / pixelsPerUnit, targetSize.y / pixelsPerUnit, 0}};
    }
};

}  // namespace engine
