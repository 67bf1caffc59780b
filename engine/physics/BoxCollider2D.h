#pragma once
// A rectangle collider, centred on the object's origin plus the offset.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    // Width and height in the object's local units. A collider whose size the scene does not
    // give takes the rectangle of the sprite on its object when it is created (the sprite's
    // centre shifts the offset); without a sprite it is 1 x 1.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    void onCreated() override;
    static void reflect(ClassBuilder<BoxCollider2D>& c);

protected:
    void localShapes(std::vector<ConvexShape>& out) const override;

private:
    static constexpr Vec2 kNotGiven{-1, -1};
    Vec2 size_ = kNotGiven;
};

}  // namespace engine
