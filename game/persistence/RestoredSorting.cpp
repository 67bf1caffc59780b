/*
 * Gathers the sprites and meshes belonging to one thing, then moves them all by one shared shift,
 * so their order among themselves survives.
 */
#include "game/persistence/RestoredSorting.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"

namespace playhouse {

namespace {

struct OwnPictures {
    std::vector<engine::SpriteRenderer*> sprites;
    std::vector<engine::MeshSprite*> meshes;
};

// Depth first, inactive objects too, without descending into another saved thing.
void collect(engine::SceneObject& object, const engine::SceneObject& thing,
             const std::unordered_set<const engine::SceneObject*>& saved, OwnPictures& out) {
    // The thing itself is normally in `saved` too; without the first test the walk would end at
    // its root and collect nothing.
    if (&object != &thing && saved.count(&object)) return;
    for (engine::SpriteRenderer* s : object.getComponents<engine::SpriteRenderer>()) out.sprites.push_back(s);
    for (engine::MeshSprite* m : object.getComponents<engine::MeshSprite>()) out.meshes.push_back(m);
    for (std::size_t i = 0; i < object.childCount(); ++i) collect(*object.child(i), thing, saved, out);
}

}  // namespace

void sortOwnPictures(engine::SceneObject& thing, int order, const std::string& layer,
                     const std::unordered_set<const engine::SceneObject*>& saved) {
    OwnPictures own;
    collect(thing, thing, saved, own);
    // One minimum across both kinds, so a sprite keeps its distance to a mesh; it stays INT_MAX
    // when there are no pictures, and nothing is changed.
    int lowest = INT_MAX;
    for (auto* s : own.sprites) lowest = std::min(lowest, s->sortingOrder);
    for (auto* m : own.meshes) lowest = std::min(lowest, m->sortingOrder);
    if (lowest == INT_MAX) return;
    // With orders 5 and 8 and `order` 21 the shift is 16, giving 21 and 24. Widened because the
    // difference of two ints can overflow.
    const long long shift = static_cast<long long>(order) - lowest;
    auto shifted = [shift](int o) { return static_cast<int>(std::clamp<long long>(o + shift, INT_MIN, INT_MAX)); };
    for (auto* s : own.sprites) {
        s->sortingLayerName = layer;
        s->sortingOrder = shifted(s->sortingOrder);
    }
    for (auto* m : own.meshes) {
        m->sortingLayerName = layer;
        m->sortingOrder = shifted(m->sortingOrder);
    }
}

}  // namespace playhouse
