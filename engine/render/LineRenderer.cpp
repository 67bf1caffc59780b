/*
 * Builds a ribbon of triangles along a list of points. The points are brought to world space, then
 * to the screen, where lengths, directions and corners are worked out in pixels. Each point yields
 * two vertices, one on either side of the line, and each segment joins two such pairs with two
 * triangles. The bounds come from the same world points, so culling and drawing agree on where the
 * line runs.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Draw2D.h"
#include "engine/render/WorldView.h"

namespace engine {

void LineRenderer::reflect(ClassBuilder<LineRenderer>& c) {
    c.base<Renderer>();
    c.field("positions", &LineRenderer::positions);
    c.field("useWorldSpace", &LineRenderer::useWorldSpace);
    c.field("startWidth", &LineRenderer::startWidth);
    c.field("endWidth", &LineRenderer::endWidth);
    c.field("startColor", &LineRenderer::startColor);
    c.field("endColor", &LineRenderer::endColor);
    c.field("material", &LineRenderer::material);
}
PLAYHOUSE_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::warning(sceneObject().path() + ": LineRenderer.setPosition: index " + std::to_string(index) +
                     " outside the " + std::to_string(positionCount()) + " points");
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

std::vector<Vec3> LineRenderer::worldPoints() const {
    if (useWorldSpace) return positions;
    std::vector<Vec3> out;
    out.reserve(positions.size());
    const Affine& m = sceneObject().localToWorld();
    for (const Vec3& p : positions) out.push_back(m.transformPoint(p));
    return out;
}

Bounds LineRenderer::worldBounds() const {
    std::vector<Vec3> points = worldPoints();
    // Without points there is no points[0] to start the minimum and maximum from.
    if (points.empty()) return Renderer::worldBounds();
    Vec3 lo = points[0], hi = points[0];
    for (const Vec3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Widths are in world units even for local points, so they are added after the transform; the
    // absolute value keeps a negative width from shrinking the box.
    float half = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
    return Bounds::fromMinMax(lo - Vec3{half, half, 0}, hi + Vec3{half, half, 0});
}

namespace {

Vec2 normalised(Vec2 v) {
    float len = v.length();
    return len > 1e-9f ? v * (1.0f / len) : Vec2{0, 0};
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void LineRenderer::draw(Draw2D& draw, const WorldView& view) {
    std::vector<Vec3> world = worldPoints();
    if (world.size() < 2) return;
    std::vector<Vec2> points;
    points.reserve(world.size());
    for (const Vec3& p : world) points.push_back(view.toScreen(p));

    std::vector<float> along(points.size(), 0);
    // Running length up to each point: segments of 30 and 10 pixels give 0, 30, 40, so the middle
    // point gets t = 0.75 below.
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + (points[i] - points[i - 1]).length();
    float total = along.back();
    // Points that all fall on one screen position would make t a division by zero.
    if (total <= 0) return;

    // Direction of each segment; a segment of no length takes its neighbour's.
    std::vector<Vec2> dirs(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) dirs[i] = normalised(points[i + 1] - points[i]);
    for (size_t i = 1; i < dirs.size(); ++i)
        if (dirs[i].x == 0 && dirs[i].y == 0) dirs[i] = dirs[i - 1];
    // The forward pass cannot fill empty segments at the very start, so this one copies backwards
    // from the first real direction. With a single segment the body does not run.
    for (size_t i = dirs.size() - 1; i-- > 0;)
        if (dirs[i].x == 0 && dirs[i].y == 0) dirs[i] = dirs[i + 1];

    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
    vertices.reserve(points.size() * 2);
    float widthSum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        float t = along[i] / total;
        float width = lerp(startWidth, endWidth, t) * view.pixelsPerUnit;
        widthSum += std::fabs(width);
        // The end points have one segment only, so before and after are the same there and the
        // line ends square.
        Vec2 before = dirs[i == 0 ? 0 : i - 1], after = dirs[std::min(i, dirs.size() - 1)];
        Vec2 segmentNormal{-after.y, after.x};
        Vec2 miter = normalised(Vec2{-(before.y + after.y), before.x + after.x});
        // When the line doubles back on itself the two directions cancel out and leave no miter,
        // so the next segment's normal is used.
        if (miter.x == 0 && miter.y == 0) miter = segmentNormal;
        // Sharp corners would throw the miter far out: limit it to twice the half width.
        float cosine = std::max(0.5f, std::fabs(miter.x * segmentNormal.x + miter.y * segmentNormal.y));
        // Dividing by the cosine keeps the width even through a bend: for width 10 and a right
        // angle the cosine is about 0.707 and the offset about 7.07, which leaves each edge 5 from
        // the centre line.
        Vec2 offset = miter * (width * 0.5f / cosine);
        Color c = multiply(Color::lerpUnclamped(startColor, endColor, t), color);
        vertices.push_back({points[i] + offset, {t, 1}, c});
        vertices.push_back({points[i] - offset, {t, 0}, c});
        if (i > 0) {
            // Vertices 2i and 2i + 1 belong to point i. For i = 1 the triangles are 0, 1, 2 and 1,
            // 3, 2, which share the edge from 1 to 2.
            int a = static_cast<int>(i * 2);
            indices.insert(indices.end(), {a - 2, a - 1, a, a - 1, a + 1, a});
        }
    }
    // The picture also gets the line's size in pixels: its full length and the mean width over the
    // points.
    if (material)
        draw.drawTriangles(*material, vertices, indices, {total, widthSum / static_cast<float>(points.size())});
    else
        draw.fillTriangles(vertices, indices);
}

}  // namespace engine
