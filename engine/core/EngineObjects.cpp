// Making scene objects, keeping them through scene loads, and finding them.

#include <cassert>

#include "engine/core/Engine.h"

namespace engine {

// The new object is owned by its parent's child list or, without a parent, by sceneRoots_, so
// callers only borrow the returned reference. A new root belongs to the current scene and goes
// with it unless markSurvivesSceneLoad moves it.
SceneObject& Engine::createObject(const std::string& name, SceneObject* parent) {
    noteHierarchyChange();
    auto o = std::make_unique<SceneObject>(*this, name);
    // Taken before the move: `o` is empty afterwards, while the object itself keeps its address.
    SceneObject& ref = *o;
    ref.parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(o));
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        sceneRoots_.push_back(std::move(o));
    }
    return ref;
}

// Only roots are kept through loads, so a child is first detached from its parent. Its own
// children stay attached and survive with it, because clearScene destroys only what hangs under
// sceneRoots_.
void Engine::markSurvivesSceneLoad(SceneObject& object) {
    if (!object.isAlive() || object.survivesSceneLoad_) return;
    if (object.parent_) object.setParent(nullptr, true);
    std::unique_ptr<SceneObject> owned;
    // Must come before the flag is set: siblingsOf picks the list by survivesSceneLoad_ and would
    // otherwise search survivingRoots_, where the object is not yet.
    removeFromParent(object, owned);
    object.survivesSceneLoad_ = true;
    survivingRoots_.push_back(std::move(owned));
    noteHierarchyChange();
}

std::vector<SceneObject*> Engine::roots() const {
    std::vector<SceneObject*> out;
    out.reserve(sceneRoots_.size() + survivingRoots_.size());
    for (auto& r : sceneRoots_)
        if (r->isAlive()) out.push_back(r.get());
    for (auto& r : survivingRoots_)
        if (r->isAlive()) out.push_back(r.get());
    return out;
}

// Walks depth first with an explicit stack, parents before children. Pushing in reverse makes the
// first child come off first: root A with children B and C, then root D, gives A, B, C, D.
std::vector<SceneObject*> Engine::allObjects() const {
    std::vector<SceneObject*> out;
    std::vector<SceneObject*> stack;
    auto rs = roots();
    for (size_t i = rs.size(); i-- > 0;) stack.push_back(rs[i]);
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Skipping a dead object here also skips everything below it.
        if (!o->isAlive()) continue;
        out.push_back(o);
        for (size_t i = o->children_.size(); i-- > 0;) stack.push_back(o->children_[i].get());
    }
    return out;
}

// With a slash, the text before the first one names a root and the rest is looked up below it:
// "Kitchen/Shelf/Point 1" splits into "Kitchen" and "Shelf/Point 1". Roots may share a name, so a
// root without a match does not end the search. A plain name takes the first active match in the
// order of allObjects.
SceneObject* Engine::find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        size_t slash = nameOrPath.find('/');
        std::string head = nameOrPath.substr(0, slash);
        for (SceneObject* r : roots())
            if (r->name() == head && r->activeInHierarchy())
                if (SceneObject* o = r->find(nameOrPath.substr(slash + 1)); o && o->activeInHierarchy()) return o;
        return nullptr;
    }
    for (SceneObject* o : allObjects())
        if (o->activeInHierarchy() && o->name() == nameOrPath) return o;
    return nullptr;
}

SceneObject* Engine::findWithTag(const std::string& tag) const {
    for (SceneObject* o : allObjects())
        if (o->activeInHierarchy() && o->tag() == tag) return o;
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : allObjects())
        if (o->activeInHierarchy() && o->tag() == tag) out.push_back(o);
    return out;
}

}  // namespace engine
