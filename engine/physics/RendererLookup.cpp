/*
 * Reads from the renderers what physics needs to know of an object's picture. The sprite and
 * rectangle lookups look at the object's own sprite renderer, enabled or not, while
 * drawingRankOf() searches upwards for one that really draws. Its result is meant for
 * drawnAbove(), which compares two ranks field by field.
 */
#include "engine/physics/RendererLookup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

const Sprite* spriteOn(const SceneObject& object) {
    const SpriteRenderer* r = object.getComponent<SpriteRenderer>();
    return r ? r->sprite.get() : nullptr;
}

bool drawnRectOn(const SceneObject& object, Vec2& center, Vec2& size) {
    const SpriteRenderer* r = object.getComponent<SpriteRenderer>();
    if (!r || !r->sprite) return false;
    size = r->drawMode == SpriteDrawMode::Sliced ? r->size : r->sprite->worldSize();
    Vec2 pivot = r->sprite->pivot();
    // The pivot is the local origin, so the centre is the way from it to the middle: pivot (0, 0)
    // and size 2 x 4 give (1, 2), and flipX turns that into (-1, 2).
    center = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    if (r->flipX) center.x = -center.x;
    if (r->flipY) center.y = -center.y;
    return true;
}

DrawingRank drawingRankOf(const SceneObject& object) {
    DrawingRank rank;
    const SceneObject* ranked = &object;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const Renderer* found = nullptr;
        for (const Renderer* r : o->getComponents<Renderer>())
            if (r->isActiveAndEnabled() && r->hasContent()) {
                found = r;
                break;
            }
        if (found) {
            rank.drawn = true;
            rank.layerRank = found->sortingLayerRank();
            rank.order = found->sortingOrder;
            // The path below starts at the object that draws, so colliders under the same renderer
            // share one rank.
            ranked = o;
            break;
        }
    }
    for (const SceneObject* o = ranked; o; o = o->parent()) rank.hierarchy.push_back(o->siblingIndex());
    // Collected from the object upwards, then turned round so that comparison starts at the root.
    std::reverse(rank.hierarchy.begin(), rank.hierarchy.end());
    return rank;
}

bool drawnAbove(const DrawingRank& a, const DrawingRank& b) {
    if (a.drawn != b.drawn) return a.drawn;
    if (a.layerRank != b.layerRank) return a.layerRank > b.layerRank;
    if (a.order != b.order) return a.order > b.order;
    // The first differing index decides: {0, 2} is above {0, 1, 5}. Equal ranks give false both
    // ways.
    return b.hierarchy < a.hierarchy;  // a parent (a prefix) draws before its children
}

}  // namespace engine
