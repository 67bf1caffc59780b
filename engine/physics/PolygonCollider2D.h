#pragma once
// A collider of any simple polygon (convex or not), e.g. the outline of a picture.

#include "engine/physics/Collider2D.h"

namespace engine {

class Sprite;

class PolygonCollider2D : public Collider2D {
public:
    static constexpr int kDefaultOutlinePoints = 8;

    // The corners in the object's local units, in order around the shape (either direction),
    // before the offset. A collider whose points the scene does not give takes the outline of
    // the sprite on its object when it is created; without a sprite, a 1 x 1 square. An outline
    // whose edges cross is replaced by its convex hull (and logged).
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    // Shapes the collider after the opaque outline of `sprite` (drawn at scale 1 on this
    // object), with at most `maxPoints` corners. Logs and keeps the old points when the picture
    // has no opaque pixel.
    void setPointsFromSprite(const Sprite& sprite, int maxPoints = kDefaultOutlinePoints);

    void onCreated() override;
    static void reflect(ClassBuilder<PolygonCollider2D>& c);

protected:
    void localShapes(std::vector<ConvexShape>& out) const override;

private:
    void rebuildPieces();

    std::vector<Vec2> points_;
    std::vector<std::vector<Vec2>> pieces_;  // convex, from points_
    bool piecesBuilt_ = false;
};

}  // namespace engine
