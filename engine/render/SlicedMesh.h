#pragma once
// The nine-part grid of sliced drawing: corners keep their size, edges stretch one way, the
// middle stretches both ways.

#include <vector>

#include "engine/render/Draw2D.h"

namespace engine {

class Sprite;

// Appends 16 vertices and 54 indices covering the rectangle `origin`..`origin + size` (any
// units), with the sprite's border kept at `unitsPerSpritePixel`. Borders that do not fit are
// shrunk in proportion. Vertex colours are `tint`.
void appendSlicedMesh(const Sprite& sprite, Vec2 origin, Vec2 size, float unitsPerSpritePixel, Color tint,
                      std::vector<Vertex2D>& vertices, std::vector<int>& indices);

}  // namespace engine
