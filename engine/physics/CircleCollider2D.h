#pragma once
// A circle collider, centred on the object's origin plus the offset.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    // In the object's local units; the larger of the object's x and y scales applies. A
    // collider whose radius the scene does not give takes half the larger side of the sprite on
    // its object when it is created (the sprite's centre shifts the offset); without one, 0.5.
    float radius() const { return radius_; }
    void setRadius(float radius);

    void onCreated() override;
    static void reflect(ClassBuilder<CircleCollider2D>& c);

protected:
    void localShapes(std::vector<ConvexShape>& out) const override;

private:
    static constexpr float kNotGiven = -1;
    float radius_ = kNotGiven;
};

}  // namespace engine
