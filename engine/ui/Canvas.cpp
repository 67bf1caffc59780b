#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawingSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::reflect(ClassBuilder<Canvas>& c) {
    c.field("renderMode", &Canvas::renderMode).field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::onEnabled() {
    engine().system<EventSystem>();  // a scene with UI needs the event system
    // The order is read every frame, so a sorting order changed later still counts.
    drawerId_ = engine().system<DrawingSystem>().addScreenDrawer(
        *this, ScreenStage::Canvas, [this] { return sortingOrder; }, [this](Draw2D& d) { draw(d); });
}

void Canvas::onDisabled() {
    if (DrawingSystem* ds = engine().systemIfCreated<DrawingSystem>()) ds->removeScreenDrawer(drawerId_);
    drawerId_ = 0;
}

float Canvas::scaleFactor() const {
    const Screen& s = engine().screen();
    if (const CanvasScaler* scaler = sceneObject().getComponent<CanvasScaler>())
        return scaler->scaleFor({static_cast<float>(s.width), static_cast<float>(s.height)});
    return 1;
}

Vec2 Canvas::sizeInUnits() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        const RectTransform* rt = sceneObject().getComponent<RectTransform>();
        return rt ? rt->sizeDelta : Vec2{100, 100};
    }
    const Screen& s = engine().screen();
    float f = scaleFactor();
    return {static_cast<float>(s.width) / f, static_cast<float>(s.height) / f};
}

Vec2 Canvas::unitsToScreen(Vec2 units) const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        // The canvas's rectangle is centred on its object (pivot in the middle), in its local units.
        Vec2 size = sizeInUnits();
        Vec3 local{units.x - size.x * 0.5f, units.y - size.y * 0.5f, 0};
        Vec3 world = sceneObject().transformPoint(local);
        Camera* cam = Camera::main();
        return cam ? cam->worldToScreenPoint(world).xy() : world.xy();
    }
    float f = scaleFactor();
    return {units.x * f, units.y * f};
}

float Canvas::pixelsPerUnit() const {
    Vec2 a = unitsToScreen({0, 0});
    Vec2 b = unitsToScreen({0, 1});
    return std::fabs(b.y - a.y);
}

std::vector<Canvas*> Canvas::canvasesInDrawingOrder(Engine& engine) {
    std::vector<Canvas*> out;
    const DrawingSystem* drawing = engine.systemIfCreated<DrawingSystem>();
    if (!drawing) return out;
    // Taken from the drawing system, so presses and drawing always agree on which canvas is on top.
    std::vector<Canvas*> canvases = engine.findComponents<Canvas>();
    for (int id : drawing->screenDrawersInOrder()) {
        auto it = std::find_if(canvases.begin(), canvases.end(), [id](const Canvas* c) { return c->drawerId_ == id; });
        if (it != canvases.end() && (*it)->isActiveAndEnabled()) out.push_back(*it);
    }
    return out;
}

std::vector<Graphic*> Canvas::graphicsInOrder() const {
    std::vector<Graphic*> out;
    // A graphic inside a nested canvas belongs to that canvas.
    for (Graphic* g : sceneObject().getComponentsInChildren<Graphic>(false)) {
        RectTransform* rt = g->rectTransform();
        if (g->enabled() && rt && rt->canvas() == this) out.push_back(g);
    }
    return out;
}

void Canvas::draw(Draw2D& d) {
    float ppu = pixelsPerUnit();
    const long frame = engine().time().frameCount;
    for (Graphic* g : graphicsInOrder()) {
        RectTransform* rt = g->rectTransform();
        Rect rect = rt->screenRect();
        rt->drawnRect_ = rect;
        rt->drawnFrame_ = frame;
        g->draw(d, rect, ppu);
    }
}

PLAYHOUSE_REGISTER_COMPONENT(Canvas)

}  // namespace engine
