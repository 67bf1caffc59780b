/*
 * Keeps a tree of objects in which each parent owns its children through unique pointers, along
 * with cached world matrices and cached effective active flags. A change to a transform only marks
 * matrices stale down the subtree; the next read of a world value recomputes them from the parent
 * chain. Switching activity or parent pushes the new effective state down the children, calling
 * the engine's hooks on the way. Roots live in the engine's lists instead of a parent's, so
 * sibling order and moves between parents go through the engine too.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

// After this body the members are destroyed in reverse order of declaration, so the components go
// before the children.
SceneObject::~SceneObject() {
    // Children and components go with their owner; mark them dead first so that weak
    // references read as empty even from inside other destructors.
    for (auto& c : components_) c->markDead();
    markDead();
    Engine::noteHierarchyChange();
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= 32) {
        Log::warning("layer index " + std::to_string(layer) + " out of range on \"" + path() + "\"");
        return;
    }
    layer_ = layer;
    // Only this object's version grows: the layer is not inherited, and the cached matrices stay
    // valid.
    ++transformVersion_;
    ++transformChangeCount_;  // physics rereads the filter of moved or changed objects
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent only the own flag
    // changes, and the call below returns at once.
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, true);
}

void SceneObject::updateActiveInHierarchy(bool parentActive, bool notify) {
    bool now = parentActive && activeSelf_;
    // An unchanged effective state ends the descent, since the descendants depend on nothing else
    // from above.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine::noteHierarchyChange();
    if (notify) {
        if (now) {
            engine_->objectActivated(*this);
        } else {
            // Works on a copy of the pointers, so a hook that attaches a component cannot
            // invalidate the loop.
            std::vector<Component*> comps;
            for (auto& c : components_) comps.push_back(c.get());
            for (Component* c : comps) {
                if (!c->isAlive() || !c->enabledNotified_) continue;
                engine_->notifyDisabled(*c);
            }
            engine_->stopRoutinesOf(*this);
        }
    }
    std::vector<SceneObject*> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.push_back(ch.get());
    // Skips children a hook has moved elsewhere, and passes the member rather than `now` because a
    // hook may have switched this object again meanwhile.
    for (SceneObject* ch : kids)
        if (ch->isAlive() && ch->parent_ == this) ch->updateActiveInHierarchy(activeInHierarchy_, notify);
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_
                               : (survivesSceneLoad_ ? engine_->survivingRoots() : engine_->sceneRoots());
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = engine_->siblingsOf(*this);
    int current = siblingIndex();
    if (current < 0) return;
    // Ownership is taken out first; erasing the slot while it still held the pointer would destroy
    // this object.
    auto self = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // The index counts positions after the removal: in A B C D, moving A to 2 gives B C A D, and
    // 10 is clamped to 3, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

bool SceneObject::isChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    // A surviving root given a null parent is not a no-op: it moves over to the scene's roots.
    if (newParent == parent_ && !(newParent == nullptr && survivesSceneLoad_)) return;
    if (newParent == this || (newParent && newParent->isChildOf(this))) {
        Log::error("cannot make \"" + path() + "\" a child of its own descendant");
        return;
    }
    // Must be read before parent_ changes, because world values are computed through the parent
    // chain.
    Vec3 worldPos = worldPosition();
    Quat worldRot = worldRotation();
    Vec3 worldScale = lossyScale();

    std::unique_ptr<SceneObject> self;
    engine_->removeFromParent(*this, self);
    parent_ = newParent;
    survivesSceneLoad_ = false;
    if (newParent) newParent->children_.push_back(std::move(self));
    else engine_->sceneRoots_.push_back(std::move(self));
    Engine::noteHierarchyChange();

    if (keepWorld) {
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of scale 2 becomes local 3; under a parent scale of 0 the
        // world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        markTransformDirty();
        setWorldRotation(worldRot);
        setWorldPosition(worldPos);
    } else {
        markTransformDirty();
    }
    // Comes last so that hooks see the object in its new place; moving under an inactive parent
    // disables the subtree.
    updateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true, true);
}

SceneObject* SceneObject::find(const std::string& p) const {
    size_t slash = p.find('/');
    std::string head = p.substr(0, slash);
    for (const auto& ch : children_) {
        if (!ch->isAlive() || ch->name_ != head) continue;
        if (slash == std::string::npos) return ch.get();
        // A failed search goes on to the next child, so with two children named A, "A/B" finds B
        // under either.
        if (SceneObject* deeper = ch->find(p.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void SceneObject::markTransformDirty() {
    ++transformVersion_;
    ++transformChangeCount_;
    // Computing a child's matrix computes its ancestors' first, so repeated moves between reads
    // normally stop here.
    if (worldDirty_) {
        // Descendants of a dirty object are dirty already; still let them know they moved.
        for (auto& ch : children_)
            if (!ch->worldDirty_) ch->markTransformDirty();
        return;
    }
    worldDirty_ = true;
    for (auto& ch : children_) ch->markTransformDirty();
}

void SceneObject::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markTransformDirty();
}

void SceneObject::setLocalRotation(const Quat& q) {
    // Kept at unit length, which the shortcut in localToWorld() relies on: with x, y and z zero, w
    // can only be 1 or -1, both meaning no rotation.
    localRotation_ = q.normalized();
    markTransformDirty();
}

void SceneObject::setLocalScale(Vec3 s) {
    localScale_ = s;
    markTransformDirty();
}

const Affine& SceneObject::localToWorld() const {
    if (worldDirty_) {
        const Quat& q = localRotation_;
        if (parent_ && q.x == 0 && q.y == 0 && q.z == 0) {
            // Unrotated under a parent, as most 2D objects are: the product with a diagonal
            // local matrix only scales the parent's columns (the same numbers, a fifth of the work).
            const Affine& p = parent_->localToWorld();
            const float s[3] = {localScale_.x, localScale_.y, localScale_.z};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) world_.m[i][j] = p.m[i][j] * s[j];
            world_.t = p.transformPoint(localPosition_);
        } else {
            Affine local = Affine::fromTRS(localPosition_, localRotation_, localScale_);
            world_ = parent_ ? parent_->localToWorld() * local : local;
        }
        worldDirty_ = false;
        // The inverse is marked stale only here, so worldToLocal() has to call localToWorld()
        // before testing the flag.
        inverseDirty_ = true;
    }
    return world_;
}

const Affine& SceneObject::worldToLocal() const {
    const Affine& world = localToWorld();
    if (inverseDirty_) {
        worldInverse_ = world.inverse();
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vec3 SceneObject::worldPosition() const { return localToWorld().t; }

void SceneObject::setWorldPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->worldToLocal().transformPoint(p) : p);
}

Quat SceneObject::worldRotation() const {
    // Multiplies the rotations up the chain afresh on each call instead of reading them from the
    // matrix, where scale is mixed in.
    return parent_ ? (parent_->worldRotation() * localRotation_).normalized() : localRotation_;
}

void SceneObject::setWorldRotation(const Quat& q) {
    // Solves parent * local = q for local: under a parent turned 90 degrees about z, a world angle
    // of 120 gives a local 30.
    setLocalRotation(parent_ ? parent_->worldRotation().inverse() * q : q);
}

Vec3 SceneObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const SceneObject* p = parent_; p; p = p->parent_) s = Vec3::scale(s, p->localScale_);
    return s;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    if (!c.classInfo_) c.classInfo_ = Reflection::find(std::type_index(typeid(c)));
    // A registered class's value replaces the one addComponent() set; an unregistered class keeps
    // it.
    if (c.classInfo_) c.hasFrameStep_ = c.classInfo_->hasFrameStep;
    components_.push_back(std::move(component));
    Engine::noteHierarchyChange();
    // Called once the component has its owner and is in the list, so the engine finds it fully
    // attached.
    engine_->componentAttached(c);
    return c;
}

}  // namespace engine
