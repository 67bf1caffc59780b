/*
 * Draws a list of renderers into an offscreen target filled with one marker colour, reads the
 * pixels back and counts those that no longer have that colour as drawn. The WorldWindow gives
 * both the target's size and the view's centre, so a pixel's column and row lead straight back to
 * a place in the world.
 */
#include "tools/content-check/DrawnPixels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

namespace playhouse::contentcheck {

namespace {

// A pure magenta no picture of ours has: a pixel still of this colour was not drawn on.
const engine::Color kUntouched{1, 0, 1, 1};
// The same colour as kUntouched, packed as the pixels are after reading back; the two must change
// together.
constexpr uint32_t kUntouchedRgb = 0xFF00FF;

}  // namespace

// Rounded up so that the window is wholly covered, and at least 1 so that an empty window still
// gives a valid target: 2.01 units at 50 pixels are 100.5, so 101.
int WorldWindow::width() const {
    return std::max(1, static_cast<int>(std::ceil((right - left) * pixelsPerUnit)));
}
int WorldWindow::height() const {
    return std::max(1, static_cast<int>(std::ceil((top - bottom) * pixelsPerUnit)));
}

int DrawnPixels::count() const { return static_cast<int>(std::count(drawn.begin(), drawn.end(), true)); }

WorldWindow windowAround(const engine::Bounds& box, float margin, float pixelsPerUnit) {
    return {box.min().x - margin, box.min().y - margin, box.max().x + margin, box.max().y + margin, pixelsPerUnit};
}

DrawnPixels drawOnly(engine::Engine&, const std::vector<engine::Renderer*>& renderers, const WorldWindow& window) {
    DrawnPixels out;
    out.window = window;
    const int w = window.width(), h = window.height();
    engine::OffscreenTarget target(w, h);
    {
        target.beginFrame();
        engine::Draw2D draw(target);
        engine::WorldView view;
        view.pixelsPerUnit = window.pixelsPerUnit;
        // The centre is worked out from the rounded size, not from right and top, so any part of a
        // pixel too much lies at the right and the top.
        view.targetSize = {static_cast<float>(w), static_cast<float>(h)};
        // The window's bottom left corner is the target's.
        view.center = {window.left + view.targetSize.x / 2 / window.pixelsPerUnit,
                       window.bottom + view.targetSize.y / 2 / window.pixelsPerUnit};
        draw.clear(kUntouched);
        for (engine::Renderer* r : renderers)
            if (r->hasContent()) r->draw(draw, view);
        draw.flush();
        target.endFrame();
    }
    std::vector<uint8_t> rgba;
    // Filled before reading, so that a failed read gives a full-sized result with nothing drawn
    // and at() stays within the arrays.
    out.rgb.assign(static_cast<size_t>(w) * h, kUntouchedRgb);
    out.drawn.assign(static_cast<size_t>(w) * h, false);
    if (!target.readPixels(rgba)) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // readPixels gives rows from the top.
            const uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            uint32_t rgb = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
            size_t i = static_cast<size_t>(y) * w + x;
            out.rgb[i] = rgb;
            out.drawn[i] = rgb != kUntouchedRgb;
        }
    return out;
}

}  // namespace playhouse::contentcheck
