/*
 * Gives the physics world a single circle at the offset. A radius the scene left out is settled on
 * creation, and setRadius reports its change to the world.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RendererLookup.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::onCreated() {
    if (radius_ != kNotGiven) return;
    radius_ = 0.5f;
    Vec2 center, size;
    if (drawnRectOn(sceneObject(), center, size)) {
        // The longer side becomes the diameter: a 4 x 2 sprite gives radius 2.
        radius_ = 0.5f * std::max(std::fabs(size.x), std::fabs(size.y));
        setOffset(offset() + center);
    }
}

void CircleCollider2D::localShapes(std::vector<ConvexShape>& out) const {
    out.push_back(ConvexShape::circle(offset(), std::fabs(radius_)));
}

void CircleCollider2D::reflect(ClassBuilder<CircleCollider2D>& c) {
    reflectCommon(c);
    c.field("radius", &CircleCollider2D::radius_);
}

PLAYHOUSE_REGISTER_COMPONENT(CircleCollider2D)

}  // namespace engine
