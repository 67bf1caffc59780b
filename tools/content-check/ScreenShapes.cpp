/*
 * Checks that what a child sees or touches is not cut off on one screen shape. cutByTheEdges
 * measures where the people are drawn once, then puts the camera at the first view and at both
 * ends of a pan. In each view it holds the people, the colliders of things, the buttons and, where
 * there is no pan, the places a tap leads on from against the edges. World units are used for
 * people and colliders, and screen pixels for buttons and what lies under them. The camera is put
 * back at the end.
 */
#include "tools/content-check/ScreenShapes.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterManager.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/minigames/fishing/Boat.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "tools/content-check/DrawnPixels.h"
#include "tools/content-check/TapAnswers.h"

namespace playhouse::contentcheck {

namespace {

// One drawn pixel at the drawing's scale: a picture that reaches past an edge by less is not cut.
constexpr float kPixelsPerUnit = 50;
// At 50 pixels a unit this is 0.02 units.
constexpr float kPixel = 1 / kPixelsPerUnit;

// `empty` is needed because 0 is a valid position: without it a span with nothing in it would look
// like one at the world's middle.
struct Span {
    float lo = 0, hi = 0;
    bool empty = true;
};

struct Extent {
    Span x, y;
};

// Where a person is drawn: every picture of its hierarchy, as the engine draws it.
Extent drawnExtent(engine::Engine& engine, engine::SceneObject& person) {
    // The renderers' boxes only give the window to draw; the extent itself comes from the pixels
    // drawn, so empty borders of a picture do not count.
    std::vector<engine::Renderer*> parts;
    bool any = false;
    engine::Bounds box;
    for (engine::Renderer* r : person.getComponentsInChildren<engine::Renderer>(false)) {
        if (!r->isActiveAndEnabled() || !r->hasContent()) continue;
        engine::Bounds b = r->worldBounds();
        box = any ? engine::Bounds::fromMinMax(
                        engine::Vec3{std::min(box.min().x, b.min().x), std::min(box.min().y, b.min().y), 0},
                        engine::Vec3{std::max(box.max().x, b.max().x), std::max(box.max().y, b.max().y), 0})
                  : b;
        any = true;
        parts.push_back(r);
    }
    Extent e;
    // Both spans stay empty, and the checks then pass over this person.
    if (!any) return e;
    // In the order the place draws them, so that what is drawn is what a child sees.
    std::vector<engine::Renderer*> ordered;
    for (engine::Renderer* r : engine.system<engine::DrawingSystem>().renderersInDrawingOrder())
        if (std::find(parts.begin(), parts.end(), r) != parts.end()) ordered.push_back(r);
    // The margin of 0.1 units is 5 pixels on each side of the box.
    DrawnPixels pixels = drawOnly(engine, ordered, windowAround(box, 0.1f, kPixelsPerUnit));
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            if (!pixels.at(x, y)) continue;
            // The left and bottom edges of the pixel. Column 10 of a window that begins at x 3
            // covers x 3.2 to 3.22, so a whole pixel is added to the span, not just its corner.
            float wx = pixels.columnX(x), wy = pixels.window.bottom + static_cast<float>(y) / kPixelsPerUnit;
            auto grow = [](Span& s, float lo, float hi) {
                // The first pixel sets both ends; taking the minimum with the starting 0 would
                // stretch the span to the world's middle.
                s.lo = s.empty ? lo : std::min(s.lo, lo);
                s.hi = s.empty ? hi : std::max(s.hi, hi);
                s.empty = false;
            };
            grow(e.x, wx, wx + kPixel);
            grow(e.y, wy, wy + kPixel);
        }
    return e;
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

// True when `s` reaches over the line at `edge` by more than a pixel on both sides.
bool crosses(const Span& s, float edge) { return !s.empty && s.lo < edge - kPixel && s.hi > edge + kPixel; }

struct View {
    const char* name;
    float x;
    int end;  // -1 the left end of the pan, 1 the right end, 0 neither
};

}  // namespace

// Both are needed: a StateSaverAndLoader in the scene and a live CameraController.
bool isFreePlayPlace(engine::Engine& engine) {
    return !engine.findComponents<StateSaverAndLoader>().empty() && CameraController::instance.get();
}

// `shape` gives only the name and the size written in the messages. The edges come from the camera
// and from engine.screen(), so the engine's screen must have the shape's size before this is
// called.
std::vector<std::string> cutByTheEdges(engine::Engine& engine, const std::string& place, const ScreenShape& shape) {
    std::vector<std::string> faults;
    engine::Camera* camera = engine::Camera::main();
    CameraController* pan = CameraController::instance.get();
    if (!camera) return faults;
    engine::SceneObject& cam = camera->sceneObject();
    const engine::Vec3 first = cam.worldPosition();
    std::vector<View> views = {{"the first view", first.x, 0}};
    if (pan) {
        views.push_back({"the left end of the pan", pan->minimum_CameraX, -1});
        // A maximum left of the minimum is raised to it, so the right end is not left of the left
        // end.
        views.push_back({"the right end of the pan", std::max(pan->minimum_CameraX, pan->maximum_CameraX), 1});
    }
    // A line said before is dropped, so an object that is met twice in one view is named once. The
    // view's name is part of the line, so the same fault in two views gives two lines.
    auto say = [&](const View& v, const std::string& what) {
        std::string line = place + " on a " + shape.name + " screen, " + v.name + ": " + what;
        if (std::find(faults.begin(), faults.end(), line) == faults.end()) faults.push_back(line);
    };

    // People are drawn once: the pan moves the camera, not them.
    struct Person {
        engine::SceneObject* object;
        Extent drawn;
    };
    std::vector<Person> people;
    for (CharacterManager* c : engine.findComponents<CharacterManager>())
        if (!c->isInCharacterBar) people.push_back({&c->sceneObject(), drawnExtent(engine, c->sceneObject())});

    for (const View& v : views) {
        // The camera must be moved before its bounds are read: everything below is measured
        // against this view.
        cam.setWorldPosition({v.x, first.y, first.z});
        const engine::Bounds seen = camera->viewBounds();
        const float left = seen.min().x, right = seen.max().x, bottom = seen.min().y, top = seen.max().y;
        const std::string viewText = "the view shows x " + number(left) + " to " + number(right);

        // A person cut by an edge is reported in whichever view it happens, even if another view
        // shows the person whole.
        for (const Person& p : people) {
            const Span& x = p.drawn.x;
            if (x.empty) continue;
            std::string where = " (drawn from x " + number(x.lo) + " to " + number(x.hi) + ", " + viewText + ")";
            if (crosses(x, left)) say(v, p.object->name() + " is cut by the left edge" + where);
            if (crosses(x, right)) say(v, p.object->name() + " is cut by the right edge" + where);
            // Top and bottom share one line; a person who reaches over both is named as cut by the
            // top.
            if (crosses(p.drawn.y, bottom) || crosses(p.drawn.y, top))
                say(v, p.object->name() + " is cut by the " + (crosses(p.drawn.y, top) ? "top" : "bottom") + " edge");
            // Asked only at the ends of the pan, since from elsewhere the camera could still move
            // on. If the left end shows x from -9, a person drawn from -11 to -9.5 is out of sight
            // for good.
            if ((v.end < 0 && x.hi <= left) || (v.end > 0 && x.lo >= right))
                say(v, p.object->name() + " stands beyond the place's edge, never in sight" + where);
        }

        for (Interactable* thing : engine.findComponents<Interactable>()) {
            if (dynamic_cast<CharacterManager*>(thing)) continue;  // people are looked at whole, above
            auto* collider = thing->sceneObject().getComponent<engine::Collider2D>();
            if (!collider || !collider->isActiveAndEnabled()) continue;
            engine::Bounds b = collider->bounds();
            // The length of the collider inside the view, negative when it lies wholly to one
            // side. With the right edge at 9, a collider from 8.5 to 10 has 0.5 in view.
            const float inX = std::min(right, b.max().x) - std::max(left, b.min().x);
            const float inY = std::min(top, b.max().y) - std::max(bottom, b.min().y);
            const bool straddles = b.min().x < left || b.max().x > right || b.min().y < bottom || b.max().y > top;
            std::string where =
                " (its collider spans x " + number(b.min().x) + " to " + number(b.max().x) + ", " + viewText + ")";
            // All must hold: some of it is in view, it reaches over an edge, and what is left is
            // less than kFingerReach in one direction. A small thing wholly in view is therefore
            // not reported.
            if (inX > 0 && inY > 0 && straddles && (inX < kFingerReach || inY < kFingerReach))
                say(v,
                    thing->sceneObject().path() + " is cut by the edge, too little of it in view for a finger" + where);
            // As with people, a collider wholly outside is a fault only at the end of the pan on
            // its own side.
            if ((v.end < 0 && b.max().x <= left) || (v.end > 0 && b.min().x >= right))
                say(v, thing->sceneObject().path() + " lies beyond the place's edge, out of a finger's reach" + where);
        }

        // What a finger takes or taps (a thing, a crate) must not lie mostly under a button on the
        // screen: a press there is the button's.
        std::vector<engine::SceneObject*> takeable;
        for (Interactable* thing : engine.findComponents<Interactable>())
            if (!dynamic_cast<CharacterManager*>(thing)) takeable.push_back(&thing->sceneObject());
        // Generators are tapped where they stand, so they are added to the things that can be
        // taken.
        for (ObjectGenerator* g : engine.findComponents<ObjectGenerator>()) takeable.push_back(&g->sceneObject());
        for (engine::SceneObject* o : takeable) {
            auto* collider = o->getComponent<engine::Collider2D>();
            if (!collider || !collider->isActiveAndEnabled()) continue;
            const engine::Bounds b = collider->bounds();
            // The collider is first cut to the view, so that only the part a finger could press is
            // weighed against the buttons.
            const engine::Vec3 lo =
                camera->worldToScreenPoint({std::max(left, b.min().x), std::max(bottom, b.min().y), 0});
            const engine::Vec3 hi =
                camera->worldToScreenPoint({std::min(right, b.max().x), std::min(top, b.max().y), 0});
            // In square pixels. Each side is held at 0 or more, as two negative sides of a thing
            // outside a corner would multiply to a positive area.
            const float shown = std::max(0.0f, hi.x - lo.x) * std::max(0.0f, hi.y - lo.y);
            if (shown <= 0) continue;
            for (engine::Button* button : engine.findComponents<engine::Button>()) {
                // Only buttons on an overlay canvas are compared here: they stay at their place on
                // the screen while the view moves over the world.
                auto* rect = button->sceneObject().getComponent<engine::RectTransform>();
                if (!button->isActiveAndEnabled() || !rect || !rect->canvas() ||
                    rect->canvas()->renderMode != engine::CanvasRenderMode::ScreenSpaceOverlay)
                    continue;
                const engine::Rect r = rect->screenRect();
                const float across = std::min(hi.x, r.x + r.width) - std::max(lo.x, r.x);
                const float up = std::min(hi.y, r.y + r.height) - std::max(lo.y, r.y);
                // If 100 x 80 pixels of a thing show and a button lies over 60 x 80 of them, that
                // is 4800 of 8000, so 60 % and a fault. Each button is weighed by itself.
                if (across > 0 && up > 0 && across * up > 0.5f * shown)
                    say(v, o->path() + " lies mostly under the button " + button->sceneObject().path() + " (" +
                               number(100 * across * up / shown) + " % of what shows of it, " + viewText + ")");
            }
        }

        // Button rectangles are in screen pixels, so they are held against the screen's size and
        // not the view's bounds.
        const float width = static_cast<float>(engine.screen().width),
                    height = static_cast<float>(engine.screen().height);
        for (engine::Button* button : engine.findComponents<engine::Button>()) {
            auto* rect = button->sceneObject().getComponent<engine::RectTransform>();
            if (!button->isActiveAndEnabled() || !rect) continue;
            engine::Rect r = rect->screenRect();
            if (r.width <= 0 || r.height <= 0) continue;  // not popped in yet
            const bool inWorld = rect->canvas() && rect->canvas()->renderMode == engine::CanvasRenderMode::WorldSpace;
            // One pixel over an edge is allowed on every side, so rounding in the layout is not
            // taken for a cut.
            const bool inside = r.x >= -1 && r.x + r.width <= width + 1 && r.y >= -1 && r.y + r.height <= height + 1;
            const bool beyond = r.x + r.width <= 0 || r.x >= width;
            std::string where = " (it spans pixels " + number(r.x) + " to " + number(r.x + r.width) + " across, " +
                                number(r.y) + " to " + number(r.y + r.height) + " up, on a screen " +
                                std::to_string(shape.width) + " x " + std::to_string(shape.height) + ")";
            // A button in the world that is wholly off to the left or right is not cut, as it
            // belongs to another part of the place. A button of any other canvas does not move
            // with the view, so outside is a fault for it.
            if (!inside && !(inWorld && beyond))
                say(v, "the button " + button->sceneObject().path() + " is cut" + where);
            // At the end of the pan on its side such a button can no longer be brought into view.
            if (inWorld && ((v.end < 0 && r.x + r.width <= 0) || (v.end > 0 && r.x >= width)))
                say(v, "the button " + button->sceneObject().path() + " lies beyond the place's edge" + where);
        }

        // On a screen that does not pan, what a tap there leads to (a stall, a house, a cave, the
        // boat) can be reached only if the view shows it whole.
        if (pan) continue;
        for (engine::Collider2D* collider : engine.findComponents<engine::Collider2D>()) {
            engine::SceneObject& o = collider->sceneObject();
            // Targets are known by their object's name or by a Boat component; other colliders are
            // passed over.
            if (!collider->isActiveAndEnabled() || !(isNamedTapTarget(o.name()) || o.getComponent<Boat>())) continue;
            const engine::Bounds b = collider->bounds();
            // The whole collider must be inside; touching an edge still counts as in view.
            if (b.min().x >= left && b.max().x <= right && b.min().y >= bottom && b.max().y <= top) continue;
            say(v, o.path() + ", which a tap leads on from, is not wholly in view (its collider spans x " +
                       number(b.min().x) + " to " + number(b.max().x) + ", y " + number(b.min().y) + " to " +
                       number(b.max().y) + ", " + viewText + ")");
        }
    }
    // Later checks start from where the scene left the camera. No return stands between the first
    // move and this line, and one added there would have to put the camera back too.
    cam.setWorldPosition(first);
    return faults;
}

}  // namespace playhouse::contentcheck
