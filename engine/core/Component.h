#pragma once
// Components: the behaviour attached to scene objects.
//
// The engine calls the hooks below; nothing else may call them. Order (pinned by the core tests):
//  - onCreated: once, when the component's object is first active in the hierarchy. For a scene
//    that loads, after every object and field of the scene exists, objects in hierarchy order
//    (parents first), components in their order on the object.
//  - onEnabled: right after onCreated, and each time the component becomes active and enabled.
//  - onSceneLoaded: on components of surviving objects, after the new scene's created/enabled
//    hooks and before its start hooks.
//  - onStart: once, before the component's first frame step (at the beginning of the frame's
//    frame-step phase), after every object of the scene exists.
//  - frameStep: every frame while active and enabled, in hierarchy order (parents first).
//  - onPress / onDrag / onRelease: a press that began on this object's own collider.
//  - onTriggerEnter / onCollisionEnter: after the physics step, on both objects.
//  - onBecameVisible / onBecameInvisible: a renderer of this object entered or left a camera's view.
//  - onDisabled: when it stops being active and enabled (deactivation, disabling, destruction).
//  - onDestroyed: once, when it is destroyed (destruction happens at the end of the frame).
//  - onApplicationQuit: the program was asked to close (the window closed, a stop signal, the
//    game's own quit); between frames, on every active and enabled component in hierarchy order.
//    The program ends right after: work left to later frames never runs.
//  - onApplicationPause: true when the app goes to the background (a phone's home button, an
//    incoming call), false when it comes back; between frames, in hierarchy order. In between,
//    frames stand still: neither scaled nor real time passes, and sound is paused.
// Inside any hook it is safe to create, activate, deactivate and destroy objects and components.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Engine;
class Collider2D;
struct Collision2D;
struct ClassInfo;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& sceneObject() const { return *owner_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroying() const { return destroying_; }

    // The registered class of this component ("Interactable"), or "" when not registered.
    const std::string& className() const;
    const ClassInfo* classInfo() const;

    // ---- delayed routines (they end when the object is destroyed or deactivated) ----
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    // ---- operations invoked by name (through the reflection registry) ----
    // Calls the bindable method `method` of this component after `delaySeconds` of scaled time.
    // An unknown method name is logged when invoked.
    void invoke(const std::string& method, float delaySeconds);
    // Calls it after `delaySeconds`, then every `repeatSeconds`.
    void invokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds);
    void cancelInvoke(const std::string& method = "");
    bool isInvoking(const std::string& method = "") const;

    // ---- hooks ----
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onStart() {}
    virtual void frameStep() {}
    virtual void onPress() {}
    virtual void onDrag() {}
    virtual void onRelease() {}
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onSceneLoaded() {}
    virtual void onDestroyed() {}
    virtual void onApplicationQuit() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // True when the class overrides frameStep (set by the engine from the registry or addComponent).
    bool hasFrameStep() const { return hasFrameStep_; }

private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* owner_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnabled ran without a matching onDisabled
    bool destroying_ = false;
    bool hasFrameStep_ = true;
};

// True when T (or a base between T and Component) declares its own frameStep.
template <class T>
inline constexpr bool overridesFrameStep = !std::is_same_v<decltype(&T::frameStep), void (Component::*)()>;

}  // namespace engine
