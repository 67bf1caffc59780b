/*
 * Builds a bordered rectangle as a 4 by 4 vertex grid joined by nine quads. gridLines solves one
 * axis at a time, and appendSlicedMesh crosses the two results. New data goes after what the
 * vectors already hold.
 */
#include "engine/render/SlicedMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Positions and picture coordinates of the four grid lines along one axis.
void gridLines(float origin, float size, float nearBorder, float farBorder, float natural, float unitsPerPixel,
               float positions[4], float uvs[4]) {
    float nearUnits = nearBorder * unitsPerPixel;
    float farUnits = farBorder * unitsPerPixel;
    float span = std::fabs(size);
    // Borders of 30 and 10 units on a span of 20 shrink by 0.5 to 15 and 5, so the middle lines
    // meet instead of crossing.
    if (nearUnits + farUnits > span && nearUnits + farUnits > 0) {
        float shrink = span / (nearUnits + farUnits);
        nearUnits *= shrink;
        farUnits *= shrink;
    }
    // A negative size mirrors the picture: origin 10, size -20 and borders of 4 give 10, 6, -6,
    // -10.
    float sign = size < 0 ? -1.0f : 1.0f;
    positions[0] = origin;
    positions[1] = origin + sign * nearUnits;
    positions[2] = origin + size - sign * farUnits;
    positions[3] = origin + size;
    uvs[0] = 0;
    // Uses the unshrunk border, so a squeezed corner still shows its whole part of the picture.
    uvs[1] = natural > 0 ? nearBorder / natural : 0;
    uvs[2] = natural > 0 ? 1 - farBorder / natural : 1;
    uvs[3] = 1;
}

}  // namespace

void appendSlicedMesh(const Sprite& sprite, Vec2 origin, Vec2 size, float unitsPerSpritePixel, Color tint,
                      std::vector<Vertex2D>& vertices, std::vector<int>& indices) {
    const SpriteBorder& b = sprite.border();
    float xs[4], us[4], ys[4], vs[4];
    gridLines(origin.x, size.x, b.left, b.right, sprite.pixelSize().x, unitsPerSpritePixel, xs, us);
    gridLines(origin.y, size.y, b.bottom, b.top, sprite.pixelSize().y, unitsPerSpritePixel, ys, vs);
    int base = static_cast<int>(vertices.size());
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) vertices.push_back({{xs[col], ys[row]}, {us[col], vs[row]}, tint});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Row 1, col 2 gives base + 6, hence triangles 6, 7, 11 and 6, 11, 10.
            int i = base + row * 4 + col;
            indices.insert(indices.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
        }
}

}  // namespace engine
