#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Draw2D.h"
#include "engine/render/SlicedMesh.h"
#include "engine/render/WorldView.h"

namespace engine {

void SpriteRenderer::reflect(ClassBuilder<SpriteRenderer>& c) {
    c.base<Renderer>();
    c.field("sprite", &SpriteRenderer::sprite);
    c.field("flipX", &SpriteRenderer::flipX);
    c.field("flipY", &SpriteRenderer::flipY);
    c.field("drawMode", &SpriteRenderer::drawMode);
    c.field("size", &SpriteRenderer::size);
}
PLAYHOUSE_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::localRect(Vec2& origin, Vec2& extent) const {
    extent = drawMode == SpriteDrawMode::Sliced ? size : sprite->worldSize();
    origin = {-sprite->pivot().x * extent.x, -sprite->pivot().y * extent.y};
}

Bounds SpriteRenderer::worldBounds() const {
    if (!sprite) return Renderer::worldBounds();
    Vec2 o, e;
    localRect(o, e);
    const Affine& m = sceneObject().localToWorld();
    Vec3 corners[4] = {m.transformPoint({o.x, o.y, 0}), m.transformPoint({o.x + e.x, o.y, 0}),
                       m.transformPoint({o.x + e.x, o.y + e.y, 0}), m.transformPoint({o.x, o.y + e.y, 0})};
    Vec3 lo = corners[0], hi = corners[0];
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    return Bounds::fromMinMax(lo, hi);
}

namespace {
// A picture turned about an axis in its own plane (a door swinging about its hinge) catches less
// light the further it turns from the view, down to this share of its colour when seen edge on.
// Its width narrows by the same turn, and past a quarter turn the picture shows mirrored: its
// back. Turned all the way round (a mirrored character) it is its full colour again.
constexpr float kEdgeOnShade = 0.72f;

Color shadedByTurn(Color c, const Affine& m) {
    Vec3 facing = m.transformVector({0, 0, 1});
    float length = facing.length();
    if (length <= 0) return c;
    float light = kEdgeOnShade + (1 - kEdgeOnShade) * std::fabs(facing.z / length);
    return {c.r * light, c.g * light, c.b * light, c.a};
}
}  // namespace

void SpriteRenderer::draw(Draw2D& draw, const WorldView& view) {
    if (!sprite) return;
    Vec2 o, e;
    localRect(o, e);
    const Affine& m = sceneObject().localToWorld();
    const Color color = shadedByTurn(this->color, m);
    if (drawMode == SpriteDrawMode::Simple) {
        Vec2 uvMin{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f};
        Vec2 uvMax{flipX ? 0.0f : 1.0f, flipY ? 0.0f : 1.0f};
        draw.drawSpriteQuad(*sprite,
                            {view.toScreen(m.transformPoint({o.x, o.y, 0})), view.toScreen(m.transformPoint({o.x + e.x, o.y, 0})),
                             view.toScreen(m.transformPoint({o.x + e.x, o.y + e.y, 0})),
                             view.toScreen(m.transformPoint({o.x, o.y + e.y, 0}))},
                            color, uvMin, uvMax);
        return;
    }
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    appendSlicedMesh(*sprite, o, e, 1.0f / sprite->pixelsPerUnit(), color, vertices, indices);
    for (Vertex2D& v : vertices) {
        // Flipping mirrors the whole drawn picture inside its rectangle.
        if (flipX) v.position.x = 2 * o.x + e.x - v.position.x;
        if (flipY) v.position.y = 2 * o.y + e.y - v.position.y;
        v.position = view.toScreen(m.transformPoint({v.position.x, v.position.y, 0}));
    }
    // The border keeps sprite pixels at the object's scale: the raster follows that scale.
    float sx = m.transformVector({1, 0, 0}).length(), sy = m.transformVector({0, 1, 0}).length();
    Vec2 drawn{sprite->pixelSize().x * sx * view.pixelsPerUnit / sprite->pixelsPerUnit(),
               sprite->pixelSize().y * sy * view.pixelsPerUnit / sprite->pixelsPerUnit()};
    draw.drawTriangles(*sprite, vertices, indices, drawn);
}

}  // namespace engine
