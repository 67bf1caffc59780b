// Destruction of objects and components: at the end of the frame, after a delay, or at once.
// Hooks run first (disabled, parents first, then destroyed); memory waits in the graveyard until
// the end of the frame, so pointers taken during the frame stay valid that long.

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"

namespace engine {

std::vector<std::unique_ptr<SceneObject>>& Engine::siblingsOf(SceneObject& o) {
    noteHierarchyChange();  // the callers reorder or remove
    if (o.parent_) return o.parent_->children_;
    return o.survivesSceneLoad_ ? survivingRoots_ : sceneRoots_;
}

// Hands ownership to `out` before erasing the slot, so the object outlives its removal from the
// list. The caller decides how long it lives after that.
void Engine::removeFromParent(SceneObject& o, std::unique_ptr<SceneObject>& out) {
    auto& list = siblingsOf(o);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &o) {
            out = std::move(*it);
            list.erase(it);
            return;
        }
    }
    assert(false && "object not found among its siblings");
}

void Engine::destroy(SceneObject& object, float delaySeconds) {
    if (!object.isAlive()) return;
    if (delaySeconds > 0) {
        // The due time is counted on time_.time, the clock that scaled routine waits use, not on
        // unscaledTime. The object is not marked as destroying until the delay is over.
        delayedDestroys_.push_back({time_.time + delaySeconds, &object, nullptr});
        return;
    }
    object.destroying_ = true;
    pendingDestroy_.emplace_back(&object);
}

void Engine::destroy(Component& component, float delaySeconds) {
    if (!component.isAlive()) return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({time_.time + delaySeconds, nullptr, &component});
        return;
    }
    component.destroying_ = true;
    pendingComponentDestroy_.emplace_back(&component);
}

// Works in separate full passes: nothing in the subtree is marked dead here until the disabled and
// destroyed hooks have run for all of it. It does not detach the object from its owner; destroyNow
// does that afterwards.
void Engine::destroyTree(SceneObject& o) {
    // Disabled hooks first (parents first), then destroyed hooks, then everything reads as dead.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{&o};
    while (!stack.empty()) {
        SceneObject* x = stack.back();
        stack.pop_back();
        order.push_back(x);
        x->destroying_ = true;
        // Children are pushed last to first so that they are popped in sibling order. A root with
        // children A and B, where A has a child C, gives root, A, C, B.
        for (size_t i = x->children_.size(); i-- > 0;) stack.push_back(x->children_[i].get());
    }
    // Only components that were told they are enabled hear that they are disabled; likewise, the
    // next pass calls onDestroyed only on created ones.
    for (SceneObject* x : order)
        for (auto& c : x->components_)
            if (c->isAlive() && c->enabledNotified_) notifyDisabled(*c);
    for (SceneObject* x : order)
        for (auto& c : x->components_)
            if (c->isAlive() && c->created_) {
                c->destroying_ = true;
                c->onDestroyed();
            }
    for (SceneObject* x : order) {
        for (auto& c : x->components_) c->markDead();
        x->markDead();
        stopRoutinesOf(*x);
    }
}

// Only the top object changes owner: its children stay in its own list and go to the graveyard
// with it.
void Engine::destroyNow(SceneObject& object) {
    if (!object.isAlive()) return;
    destroyTree(object);
    std::unique_ptr<SceneObject> owned;
    removeFromParent(object, owned);
    graveyard_.push_back(std::move(owned));
}

void Engine::destroyNow(Component& component) {
    if (!component.isAlive()) return;
    if (component.enabledNotified_) notifyDisabled(component);
    if (component.created_) {
        component.destroying_ = true;
        component.onDestroyed();
    }
    component.markDead();
    stopRoutinesOfComponent(component);
    noteHierarchyChange();
    auto& list = component.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            componentGraveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Engine::runPendingDestruction() {
    for (auto& d : delayedDestroys_) {
        // An entry due at 2.0 is taken when the clock reads 1.9999995, since adding the tolerance
        // brings it past 2.0.
        if (time_.time + detail::kTimeEpsilon < d.at) continue;
        if (SceneObject* o = d.object.get()) destroy(*o);
        if (Component* c = d.component.get()) destroy(*c);
        // Marks the entry as spent for the erase below, which also drops entries whose target is
        // gone.
        d.at = -1;
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.at < 0 || (!d.object && !d.component); });

    // Hooks of destroyed things may destroy more; keep going until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Ref<Component>> comps;
        // The list is swapped out because hooks run by destroyNow may queue more. New requests
        // land in the emptied member and are handled in the next round of the outer loop, without
        // disturbing this one.
        comps.swap(pendingComponentDestroy_);
        for (auto& r : comps)
            if (Component* c = r.get()) destroyNow(*c);
        std::vector<Ref<SceneObject>> objs;
        objs.swap(pendingDestroy_);
        for (auto& r : objs)
            if (SceneObject* o = r.get()) destroyNow(*o);
    }
}

}  // namespace engine
