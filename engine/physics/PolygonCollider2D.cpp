/*
 * Turns a list of corners into convex pieces and hands those out as collision shapes. New points
 * go through rebuildPieces() before shapeChanged() announces them, and localShapes() works from
 * the cached pieces. The reflected field binds straight to points_ and so skips setPoints(), which
 * is why onCreated() and localShapes() can build the pieces too.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/physics/RendererLookup.h"
#include "engine/render/Sprite.h"

namespace engine {

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // The pieces are renewed before the change is announced, so a reader that reacts to it gets
    // the new outline.
    rebuildPieces();
    shapeChanged();
}

void PolygonCollider2D::setPointsFromSprite(const Sprite& sprite, int maxPoints) {
    // A limit below 3 is raised to 3, the fewest corners that can enclose an area.
    std::vector<Vec2> outline = sprite.outlinePolygon(std::max(maxPoints, 3));
    if (outline.empty()) {
        Log::warning(sceneObject().path() + ": PolygonCollider2D: the picture \"" + sprite.path +
                     "\" has no opaque pixel to take an outline from; the shape stays as it was");
        return;
    }
    setPoints(std::move(outline));
}

void PolygonCollider2D::onCreated() {
    if (points_.empty()) {
        if (const Sprite* sprite = spriteOn(sceneObject())) setPointsFromSprite(*sprite);
        // Also reached when the sprite yields no outline, because setPointsFromSprite() then
        // leaves points_ empty.
        if (points_.empty()) points_ = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    }
    // Needed for scene points and the fallback square, which have not passed through setPoints();
    // after a sprite outline it only repeats the work.
    rebuildPieces();
    shapeChanged();
}

void PolygonCollider2D::rebuildPieces() {
    bool crossed = false;
    pieces_ = convexPieces(points_, ConvexShape::kMaxPoints, &crossed);
    piecesBuilt_ = true;
    if (crossed)
        Log::warning(sceneObject().path() + ": PolygonCollider2D: the points outline crosses itself; its convex hull is used");
    else if (pieces_.empty() && !points_.empty())
        Log::warning(sceneObject().path() + ": PolygonCollider2D: the points enclose no area; the collider has no shape");
}

void PolygonCollider2D::localShapes(std::vector<ConvexShape>& out) const {
    // Shapes may be asked for before onCreated() has run, so the cache is filled on first use; the
    // cast is needed because this method is const.
    if (!piecesBuilt_) const_cast<PolygonCollider2D*>(this)->rebuildPieces();
    Vec2 shift = offset();
    for (const auto& piece : pieces_) {
        Vec2 pts[ConvexShape::kMaxPoints];
        int n = static_cast<int>(std::min(piece.size(), static_cast<size_t>(ConvexShape::kMaxPoints)));
        // The offset is added to the copies, not to pieces_, so a new offset needs no new
        // decomposition.
        for (int i = 0; i < n; ++i) pts[i] = piece[static_cast<size_t>(i)] + shift;
        out.push_back(ConvexShape::polygon(pts, n));
    }
}

void PolygonCollider2D::reflect(ClassBuilder<PolygonCollider2D>& c) {
    reflectCommon(c);
    c.field("points", &PolygonCollider2D::points_);
}

PLAYHOUSE_REGISTER_COMPONENT(PolygonCollider2D)

}  // namespace engine
