/*
 * Implements the calls a component makes on itself, nearly all by forwarding to the engine reached
 * through its owner. Only setEnabled has logic of its own: it keeps the enabled flag in step with
 * the enabled and disabled notifications.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace engine {

// Needs an owner, so routines and invokes cannot be used before the component is attached to an
// object.
Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && isAlive();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::noteHierarchyChange();
    // With an inactive object or a component not yet created, only the flag changes here and no
    // hook is notified.
    if (!owner_ || !owner_->activeInHierarchy() || !created_ || !isAlive()) return;
    // enabledNotified_ keeps the hooks paired, so neither is notified twice in a row. The start is
    // queued only while started_ is false.
    if (enabled && !enabledNotified_) {
        engine().notifyEnabled(*this);
        if (!started_) engine().queueStart(*this);
    } else if (!enabled && enabledNotified_) {
        engine().notifyDisabled(*this);
    }
}

const std::string& Component::className() const {
    static const std::string none;
    return classInfo_ ? classInfo_->name : none;
}

const ClassInfo* Component::classInfo() const { return classInfo_; }

RoutineHandle Component::startRoutine(Routine routine) { return engine().startRoutine(*this, std::move(routine)); }

void Component::stopRoutine(const RoutineHandle& handle) {
    // The handle holds a weak reference, so stopping a routine that has already gone does nothing.
    if (auto s = handle.state().lock()) engine().stopRoutine(s);
}

void Component::stopAllRoutines() { engine().stopRoutinesOfComponent(*this); }

void Component::invoke(const std::string& method, float delaySeconds) { engine().addInvoke(*this, method, delaySeconds, 0); }

void Component::invokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds) {
    // A zero or negative interval becomes 0, the same value invoke() passes for a single call.
    engine().addInvoke(*this, method, delaySeconds, repeatSeconds > 0 ? repeatSeconds : 0);
}

void Component::cancelInvoke(const std::string& method) { engine().cancelInvoke(*this, method); }

bool Component::isInvoking(const std::string& method) const { return engine().isInvoking(*this, method); }

}  // namespace engine
