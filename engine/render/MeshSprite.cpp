/*
 * Skins a sprite's grid of points to bones in two stages. Binding stores each point in the local
 * space of up to two bones, with weights, and builds the triangle indices. worldVertices() then
 * carries the stored points along with the bones' current transforms. Bounds and drawing both go
 * through it, and it binds first if the cache is stale, so even a const query can fix the rest
 * pose. draw() relies on that call having refreshed the bindings, indices and column count it
 * reads afterwards.
 */
#include "engine/render/MeshSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Bone2D.h"
#include "engine/render/WorldView.h"

namespace engine {

void MeshSprite::reflect(ClassBuilder<MeshSprite>& c) {
    c.base<Renderer>();
    c.field("sprite", &MeshSprite::sprite);
    c.field("bones", &MeshSprite::bones);
    c.field("meshColumns", &MeshSprite::meshColumns);
    c.field("meshRows", &MeshSprite::meshRows);
}
PLAYHOUSE_REGISTER_COMPONENT(MeshSprite)

namespace {

// Projects p onto the segment and clamps to its ends: for p (3, 1) and a segment from (0, 0) to
// (2, 0), t is 6 / 4, clamped to 1, so the distance is taken to (2, 0). A segment of no length
// counts as the point a.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).length();
}

}  // namespace

void MeshSprite::onCreated() {
    Renderer::onCreated();
    // A part that starts hidden is created when it is first shown; a binding made before then
    // (by its rig, in the rest pose) is kept.
    bindIfNeeded();
}

void MeshSprite::rebind() { bindNow(); }

// Only the sprite's id and the number of bones are compared, so swapping one bone for another
// keeps the old binding until rebind().
void MeshSprite::bindIfNeeded() const {
    if (sprite && (boundSprite_ != sprite->id() || boundBoneCount_ != bones.size() || bindings_.empty())) bindNow();
}

void MeshSprite::bindNow() const {
    bindings_.clear();
    indices_.clear();
    // Without a sprite the bindings stay empty, which makes the next call with a sprite bind
    // again.
    boundSprite_ = 0;
    boundBoneCount_ = bones.size();
    if (!sprite) return;
    boundSprite_ = sprite->id();
    // A rigid mesh needs no grid.
    int columns = bones.empty() ? 1 : std::clamp(meshColumns, 1, 64);
    int rows = bones.empty() ? 1 : std::clamp(meshRows, 1, 64);
    // Kept because draw() finds the grid's corners by it; meshColumns may be out of range or
    // changed since binding.
    gridColumns_ = columns;
    Vec2 size = sprite->worldSize();
    Vec2 origin{-sprite->pivot().x * size.x, -sprite->pivot().y * size.y};

    const Affine& objectToWorld = sceneObject().localToWorld();
    std::vector<Affine> worldToBone;
    std::vector<std::pair<Vec2, Vec2>> segments;
    // An empty reference still adds an entry, so that index i means the same bone in all three
    // lists; the search below skips it.
    for (const auto& ref : bones) {
        SceneObject* bone = ref.get();
        worldToBone.push_back(bone ? bone->worldToLocal() : Affine{});
        Vec3 a = bone ? bone->worldPosition() : Vec3{};
        Vec3 b = bone ? Bone2D::tipOf(*bone) : Vec3{};
        segments.push_back({{a.x, a.y}, {b.x, b.y}});
    }

    // Both bounds are inclusive: 4 × 4 cells have 5 × 5 points.
    for (int row = 0; row <= rows; ++row)
        for (int col = 0; col <= columns; ++col) {
            Binding bnd;
            bnd.uv = {static_cast<float>(col) / static_cast<float>(columns), static_cast<float>(row) / static_cast<float>(rows)};
            bnd.local = {origin.x + bnd.uv.x * size.x, origin.y + bnd.uv.y * size.y};
            Vec3 world = objectToWorld.transformPoint({bnd.local.x, bnd.local.y, 0});
            // The two nearest bones, weighted by the inverse fourth power of the distance: a point
            // near one bone follows it almost alone, points between two joints blend smoothly.
            float best[2] = {INFINITY, INFINITY};
            for (size_t i = 0; i < segments.size(); ++i) {
                if (!bones[i]) continue;
                float d = distanceToSegment({world.x, world.y}, segments[i].first, segments[i].second);
                // The former nearest bone moves to second place. On equal distances the earlier
                // bone in the list stays ahead.
                if (d < best[0]) {
                    best[1] = best[0];
                    bnd.bone[1] = bnd.bone[0];
                    best[0] = d;
                    bnd.bone[0] = static_cast<int>(i);
                } else if (d < best[1]) {
                    best[1] = d;
                    bnd.bone[1] = static_cast<int>(i);
                }
            }
            float w[2] = {0, 0};
            for (int k = 0; k < 2; ++k)
                if (bnd.bone[k] >= 0) {
                    // Distances 1 and 2 give about 1 and 1/16, so shares of about 0.94 and 0.06.
                    // The small term keeps the weight finite for a point lying on the bone.
                    w[k] = 1.0f / (best[k] * best[k] * best[k] * best[k] + 1e-6f);
                    bnd.inBone[k] = worldToBone[static_cast<size_t>(bnd.bone[k])].transformPoint(world);
                }
            float sum = w[0] + w[1];
            for (int k = 0; k < 2; ++k) bnd.weight[k] = sum > 0 ? w[k] / sum : 0;
            bindings_.push_back(bnd);
        }
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            int i = row * (columns + 1) + col;
            // Two triangles share the diagonal from i: with 4 columns, cell 0 gives 0, 1, 6 and 0,
            // 6, 5.
            indices_.insert(indices_.end(), {i, i + 1, i + columns + 2, i, i + columns + 2, i + columns + 1});
        }
}

std::vector<Vec3> MeshSprite::worldVertices() const {
    std::vector<Vec3> out;
    if (!sprite) return out;
    bindIfNeeded();
    bool bonesAlive = true;
    // One missing bone makes every point rigid, including those not bound to it, so the blend
    // below never follows an empty reference.
    for (const auto& b : bones) bonesAlive = bonesAlive && b;
    const Affine& objectToWorld = sceneObject().localToWorld();
    out.reserve(bindings_.size());
    for (const Binding& b : bindings_) {
        if (!bonesAlive || b.bone[0] < 0) {
            out.push_back(objectToWorld.transformPoint({b.local.x, b.local.y, 0}));
            continue;
        }
        Vec3 p;
        // In the rest pose both bones put the point at the same place, and the weights sum to 1,
        // so the mesh is undistorted there.
        for (int k = 0; k < 2; ++k)
            if (b.bone[k] >= 0 && b.weight[k] > 0)
                p += bones[static_cast<size_t>(b.bone[k])]->transformPoint(b.inBone[k]) * b.weight[k];
        out.push_back(p);
    }
    return out;
}

Bounds MeshSprite::worldBounds() const {
    std::vector<Vec3> points = worldVertices();
    if (points.empty()) return Renderer::worldBounds();
    Vec3 lo = points[0], hi = points[0];
    for (const Vec3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return Bounds::fromMinMax(lo, hi);
}

void MeshSprite::draw(Draw2D& draw, const WorldView& view) {
    if (!sprite) return;
    std::vector<Vec3> points = worldVertices();
    if (points.size() < 4) return;
    std::vector<Vertex2D> vertices(points.size());
    // Points and bindings run in the same order, one to one.
    for (size_t i = 0; i < points.size(); ++i) vertices[i] = {view.toScreen(points[i]), bindings_[i].uv, color};
    Vec3 scale = sceneObject().lossyScale();
    float unitsToPixels = view.pixelsPerUnit / sprite->pixelsPerUnit();
    Vec2 drawn{sprite->pixelSize().x * std::fabs(scale.x) * unitsToPixels, sprite->pixelSize().y * std::fabs(scale.y) * unitsToPixels};
    // A mesh that does not bend (one bone, or bones in their rest pose) is one parallelogram:
    // drawn so, each row of pixels is one run instead of a run for each of its cells.
    const size_t columns = static_cast<size_t>(gridColumns_);
    // With 4 × 4 cells these are points 0, 4 and 20 of 25.
    const Vec2 p0 = vertices.front().position, p1 = vertices[columns].position,
               p3 = vertices[vertices.size() - 1 - columns].position;
    const Vec2 along = p1 - p0, up = p3 - p0;
    bool flat = true;
    for (const Vertex2D& v : vertices) {
        // The fourth corner is not used to build the parallelogram, so it is tested here like any
        // inner point.
        const Vec2 expected = p0 + along * v.uv.x + up * v.uv.y;
        flat = flat && std::fabs(expected.x - v.position.x) <= kFlatTolerance &&
               std::fabs(expected.y - v.position.y) <= kFlatTolerance;
    }
    if (flat) {
        draw.drawSpriteSampled(*sprite, {p0, p1, p1 + up, p3}, color, drawn);
        return;
    }
    draw.drawTriangles(*sprite, vertices, indices_, drawn);
}

}  // namespace engine
