/*
 * Finds the strips of a view where the camera's bare colour would show. The renderers that show
 * something are collected once; then the main camera is put at the first view and, where a
 * CameraController exists, at both ends of its pan. For each of these the view's bounds become a
 * WorldWindow, drawOnly draws the pictures into it, and the columns are scanned from left to
 * right. The camera belongs to the scene, so its position is kept first and put back at the end.
 */
#include "tools/content-check/BareBands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CameraController.h"
#include "tools/content-check/DrawnPixels.h"

namespace playhouse::contentcheck {

namespace {

// Coarse enough to be quick, fine enough that a band a child notices (a tenth of a unit, about
// ten screen pixels on a phone) is seen.
constexpr float kPixelsPerUnit = 10;

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

}  // namespace

// An object of that name is not enough: its SpriteRenderer must be active and have content, else
// the answer is false.
bool isDrawnInTheWorld(engine::Engine& engine) {
    engine::SceneObject* background = engine.find("Background");
    auto* picture = background ? background->getComponent<engine::SpriteRenderer>() : nullptr;
    return picture && picture->isActiveAndEnabled() && picture->hasContent();
}

std::vector<std::string> bareBands(engine::Engine& engine, const std::string& place, const ScreenShape& shape) {
    std::vector<std::string> faults;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return faults;
    engine::SceneObject& cam = camera->sceneObject();
    const engine::Vec3 first = cam.worldPosition();
    struct View {
        const char* name;
        float x;
    };
    std::vector<View> views = {{"the first view", first.x}};
    if (CameraController* pan = CameraController::instance.get()) {
        views.push_back({"the left end of the pan", pan->minimum_CameraX});
        // With a minimum of 3 and a maximum of 1 both ends are 3, so the right end cannot lie left
        // of the left one.
        views.push_back({"the right end of the pan", std::max(pan->minimum_CameraX, pan->maximum_CameraX)});
    }
    std::vector<engine::Renderer*> drawn;
    for (engine::Renderer* r : engine.system<engine::DrawingSystem>().renderersInDrawingOrder())
        if (r->isActiveAndEnabled() && r->hasContent()) drawn.push_back(r);

    for (const View& v : views) {
        cam.setWorldPosition({v.x, first.y, first.z});
        const engine::Bounds seen = camera->viewBounds();
        // Whole pixels only: a last row or column reaching past the view would be bare.
        const float wide = std::floor((seen.max().x - seen.min().x) * kPixelsPerUnit) / kPixelsPerUnit;
        // A view 10.78 units high gives a window 10.7 high; the strip left over at the top is not
        // looked at.
        const float high = std::floor((seen.max().y - seen.min().y) * kPixelsPerUnit) / kPixelsPerUnit;
        const WorldWindow window{seen.min().x, seen.min().y, seen.min().x + wide, seen.min().y + high, kPixelsPerUnit};
        const DrawnPixels pixels = drawOnly(engine, drawn, window);
        // One undrawn pixel is enough, so a gap above or below a picture makes its column bare
        // too.
        auto bare = [&](int x) {
            for (int y = 0; y < pixels.height(); ++y)
                if (!pixels.at(x, y)) return true;
            return false;
        };
        for (int x = 0; x < pixels.width();) {
            if (!bare(x)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < pixels.width() && bare(end)) ++end;
            // At the view's own edges the view's bounds are named, as the window may end a little
            // short of them.
            const float from = x == 0 ? seen.min().x : pixels.columnX(x);
            const float to = end == pixels.width() ? seen.max().x : pixels.columnX(end);
            const char* where = x == 0 ? " at its left side" : (end == pixels.width() ? " at its right side" : "");
            faults.push_back(place + " on a " + shape.name + " screen, " + v.name + ": the camera's bare colour shows" +
                             where + ", no picture drawn from x " + number(from) + " to " + number(to) +
                             " (the view shows x " + number(seen.min().x) + " to " + number(seen.max().x) + ")");
            // Go on behind the band, so that a run of bare columns gives one fault; `end` is past
            // x here because column x itself is bare.
            x = end;
        }
    }
    cam.setWorldPosition(first);
    return faults;
}

}  // namespace playhouse::contentcheck
