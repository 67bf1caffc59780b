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
// the element and its UI parents included. `scale` is how many canvas units one unit of the
// element's own space is; `localSize` is its size before any scale.
struct UnitRect {
    Vec2 min, size;
    Vec2 scale, localSize;
};

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

UnitRect unitRectOf(const SceneObject& o, const Canvas& canvas) {
    const RectTransform* rt = o.getComponent<RectTransform>();
    if (o.getComponent<Canvas>() == &canvas || !o.parent()) {
        Vec2 size = canvas.sizeInUnits();
        return {{0, 0}, size, {1, 1}, size};
    }
    UnitRect parent = unitRectOf(*o.parent(), canvas);
    if (!rt) return parent;  // a plain object inside a canvas takes its parent's rectangle
    // Laid out in the parent's own space, which the parents' scales take into canvas units.
    Vec2 anchorLo = parent.min + times(parent.size, rt->anchorMin);
    Vec2 anchorHi = parent.min + times(parent.size, rt->anchorMax);
    Vec2 anchorPoint = anchorLo + times(anchorHi - anchorLo, rt->pivot);
    Vec2 pivotPos = anchorPoint + times(parent.scale, rt->anchoredPosition());
    Vec2 localSize = times(parent.localSize, rt->anchorMax - rt->anchorMin) + rt->sizeDelta;
    Vec3 s = o.localScale();
    Vec2 scale = times(parent.scale, {s.x, s.y});
    Vec2 size = times(localSize, scale);
    // The element's own scale works around its pivot.
    return {pivotPos - times(size, rt->pivot), size, scale, localSize};
}

}  // namespace

Vec2 RectTransform::size() const {
    const Canvas* c = canvas();
    if (!c) return sizeDelta;
    const SceneObject* p = sceneObject().parent();
    Vec2 parentSize =
        (p && sceneObject().getComponent<Canvas>() != c) ? unitRectOf(*p, *c).localSize : c->sizeInUnits();
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    if (!c) return {};
    UnitRect u = unitRectOf(sceneObject(), *c);
    Vec2 lo = c->unitsToScreen(u.min);
    Vec2 hi = c->unitsToScreen(u.min + u.size);
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

Vec2 RectTransform::scaleOnCanvas() const {
    const Canvas* c = canvas();
    return c ? unitRectOf(sceneObject(), *c).scale : Vec2{1, 1};
}

PLAYHOUSE_REGISTER_COMPONENT(RectTransform)

}  // namespace engine
