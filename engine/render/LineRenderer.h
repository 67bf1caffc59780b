#pragma once
// A line through a list of points (a fishing line, a thread between two things).
//
// The width runs from `startWidth` at the first point to `endWidth` at the last, and the colour
// from `startColor` to `endColor`, both along the line's length; `color` (of Renderer) tints the
// whole line. With a `material` the picture is stretched along the line (its left edge at the
// first point), else the line is plain colour. Points are world positions, or positions in the
// object's own space when `useWorldSpace` is false. Widths are in world units.
//
// Scene fields: those of Renderer, and "positions", "useWorldSpace", "startWidth", "endWidth",
// "startColor", "endColor", "material".

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    std::shared_ptr<const Sprite> material;

    static void reflect(ClassBuilder<LineRenderer>& c);

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points are put at the origin; extra points are dropped.
    void setPositionCount(int count);
    // Out-of-range indices are ignored (logged), and read as the origin.
    void setPosition(int index, Vec3 position);
    Vec3 getPosition(int index) const;
    void setPositions(std::vector<Vec3> points) { positions = std::move(points); }

    Bounds worldBounds() const override;
    bool hasContent() const override { return positions.size() >= 2; }
    void draw(Draw2D& draw, const WorldView& view) override;

private:
    std::vector<Vec3> worldPoints() const;
};

}  // namespace engine
