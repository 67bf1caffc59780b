#pragma once
// What some of the world's renderers draw, pixel by pixel, for checks that ask how much of a
// picture shows: drawn alone, over a colour no picture of ours uses, in a window of the world of
// our choosing (not the camera's), with the engine's own drawing of each renderer.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Renderer;
class OffscreenTarget;
}  // namespace engine

namespace playhouse::contentcheck {

// A window of the world: `pixelsPerUnit` target pixels for one world unit.
struct WorldWindow {
    float left = 0, bottom = 0, right = 0, top = 0;
    float pixelsPerUnit = 50;
    int width() const;
    int height() const;
};

// The pixels of one drawing, rows from the bottom; `drawn` is true where something was drawn.
struct DrawnPixels {
    WorldWindow window;
    std::vector<uint32_t> rgb;  // 0xRRGGBB
    std::vector<bool> drawn;
    int width() const { return window.width(); }
    int height() const { return window.height(); }
    bool at(int x, int y) const { return drawn[static_cast<size_t>(y) * width() + x]; }
    int count() const;
    // World x of the left edge of column `x`.
    float columnX(int x) const { return window.left + static_cast<float>(x) / window.pixelsPerUnit; }
};

// Draws `renderers` in the order given (back to front) into `window`. Renderers without content
// are left out.
DrawnPixels drawOnly(engine::Engine& engine, const std::vector<engine::Renderer*>& renderers,
                     const WorldWindow& window);

// The world window around a box, a margin of `margin` units on each side.
WorldWindow windowAround(const engine::Bounds& box, float margin, float pixelsPerUnit);

}  // namespace playhouse::contentcheck
