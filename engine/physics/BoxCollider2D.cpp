/*
 * Gives the physics world one four-point polygon built from the size and the offset. The setter
 * stores its value and reports the change, so that a world holding the collider rebuilds the
 * polygon at its next sync.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/RendererLookup.h"

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::onCreated() {
    if (size_ != kNotGiven) return;
    size_ = {1, 1};
    Vec2 center, size;
    if (drawnRectOn(sceneObject(), center, size)) {
        size_ = size;
        setOffset(offset() + center);
    }
}

void BoxCollider2D::localShapes(std::vector<ConvexShape>& out) const {
    // A negative size gives the same counter-clockwise corners: (-2, 4) at offset (0, 0) starts at
    // (-1, -2).
    Vec2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    Vec2 c = offset();
    Vec2 corners[4] = {{c.x - half.x, c.y - half.y}, {c.x + half.x, c.y - half.y}, {c.x + half.x, c.y + half.y}, {c.x - half.x, c.y + half.y}};
    out.push_back(ConvexShape::polygon(corners, 4));
}

void BoxCollider2D::reflect(ClassBuilder<BoxCollider2D>& c) {
    reflectCommon(c);
    c.field("size", &BoxCollider2D::size_);
}

PLAYHOUSE_REGISTER_COMPONENT(BoxCollider2D)

}  // namespace engine
