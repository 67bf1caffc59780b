#pragma once
// A scene object: name, tag, physics layer, active flag, transform, parent and ordered children,
// and the components attached to it.
//
// Scene objects are created and destroyed through the Engine (Engine::createObject,
// Engine::destroy); a parent owns its children and an object owns its components. Local values
// are relative to the parent; world values are computed from the parent chain and cached.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Engine;

class SceneObject : public Tracked {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return *engine_; }

    // ---- identity ----
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    // Physics layer index (0..31); see engine/core/Layers.h for the names.
    int layer() const { return layer_; }
    void setLayer(int layer);

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs the created (first time) and enabled hooks of the subtree that becomes
    // active, parents before children; deactivating runs the disabled hooks and ends the
    // routines of the subtree.
    void setActive(bool active);
    // True from Engine::destroy until the object is gone.
    bool isDestroying() const { return destroying_; }

    // ---- hierarchy ----
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& childrenOwned() const { return children_; }
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Index among the parent's children (or among the scene's roots).
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Moves the object under `parent` (nullptr = the scene root). With keepWorld the world
    // position, rotation and (as far as it can be expressed) scale stay as they were.
    void setParent(SceneObject* parent, bool keepWorld = true);
    // Same as setParent(nullptr, true).
    void detachToRoot() { setParent(nullptr, true); }
    bool isChildOf(const SceneObject* ancestor) const;
    // Direct child with that name, or a path "A/B/C" of names below this object.
    SceneObject* find(const std::string& path) const;
    // "Root/Child/Grandchild" from the scene root.
    std::string path() const;
    SceneObject* root();

    // ---- transform ----
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::fromEuler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Quat worldRotation() const;
    void setWorldRotation(const Quat& q);
    Vec3 worldEulerAngles() const { return worldRotation().eulerAngles(); }
    // The product of the scales up the chain (exact without rotations, approximate with them).
    Vec3 lossyScale() const;
    const Affine& localToWorld() const;
    const Affine& worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }
    // Grows by one every time this object's world transform may have changed (own or a parent's
    // move, re-parenting); lets physics and drawing skip objects that did not move.
    unsigned transformVersion() const { return transformVersion_; }
    // Grows whenever any object's world transform may have changed (moves, re-parenting, layer
    // changes); lets physics skip its scan of colliders when nothing moved since it last looked.
    static uint64_t transformChangeCount() { return transformChangeCount_; }

    // ---- components ----
    template <class T, class... A>
    T& addComponent(A&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Components of this object and its descendants, depth first, this object first.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Adds a component made elsewhere (the scene loader); runs its hooks as addComponent does.
    Component& attach(std::unique_ptr<Component> component);

private:
    friend class Engine;
    friend class Component;

    void markTransformDirty();
    void updateActiveInHierarchy(bool parentActive, bool notify);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool survivesSceneLoad_ = false;

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_;
    mutable Affine worldInverse_;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    unsigned transformVersion_ = 0;
    static inline uint64_t transformChangeCount_ = 0;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... A>
T& SceneObject::addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    static_cast<Component&>(ref).hasFrameStep_ = overridesFrameStep<T>;
    attach(std::move(c));
    return ref;
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (c->isAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (c->isAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void SceneObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (c->isAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) ch->collectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    auto all = getComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
