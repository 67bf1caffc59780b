#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::reflect(ClassBuilder<RectTransform>& c) {
    c.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Vec3 local = sceneObject().localPosition();
    sceneObject().setLocalPosition({p.x, p.y, local.z});
}

Canvas* RectTransform::canvas() const { return sceneObject().getComponentInParent<Canvas>(); }

namespace {

// The rectangle of `o` in its canvas's units (origin at the canvas's bottom left), scales of
// the element and its UI parents included.
struct UnitRect {
    Vec2 min, size;
};

UnitRect unitRectOf(const SceneObject& o, const Canvas& canvas) {
    const RectTransform* rt = o.getComponent<RectTransform>();
    if (o.getComponent<Canvas>() == &canvas || !o.parent()) {
        return {{0, 0}, canvas.sizeInUnits()};
    }
    UnitRect parent = unitRectOf(*o.parent(), canvas);
    if (!rt) return parent;  // a plain object inside a canvas takes its parent's rectangle
    Vec2 anchorLo = parent.min + Vec2{parent.size.x * rt->anchorMin.x, parent.size.y * rt->anchorMin.y};
    Vec2 anchorHi = parent.min + Vec2{parent.size.x * rt->anchorMax.x, parent.size.y * rt->anchorMax.y};
    Vec2 size{anchorHi.x - anchorLo.x + rt->sizeDelta.x, anchorHi.y - anchorLo.y + rt->sizeDelta.y};
    Vec2 anchorPoint = anchorLo + Vec2{(anchorHi.x - anchorLo.x) * rt->pivot.x, (anchorHi.y - anchorLo.y) * rt->pivot.y};
    Vec2 pivotPos = anchorPoint + rt->anchoredPosition();
    Vec3 s = o.localScale();
    Vec2 scaled{size.x * s.x, size.y * s.y};
    // Scale children of a scaled element around this element's pivot too.
    return {pivotPos - Vec2{scaled.x * rt->pivot.x, scaled.y * rt->pivot.y}, scaled};
}

}  // namespace

Vec2 RectTransform::size() const {
    const Canvas* c = canvas();
    if (!c) return sizeDelta;
    const SceneObject* p = sceneObject().parent();
    Vec2 parentSize = (p && sceneObject().getComponent<Canvas>() != c) ? unitRectOf(*p, *c).size : c->sizeInUnits();
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    if (!c) return {};
    UnitRect u = unitRectOf(sceneObject(), *c);
    Vec2 lo = c->unitsToScreen(u.min);
    Vec2 hi = c->unitsToScreen(u.min + u.size);
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

PLAYHOUSE_REGISTER_COMPONENT(RectTransform)

}  // namespace engine
