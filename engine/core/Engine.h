#pragma once
// The engine: the current scene, its objects, time, and the frame loop.
//
// One frame, in this fixed order (Engine::step). Each system has a phase of its own, so systems
// never share a phase and their order is this list:
//   1. input          the touch list and back key of this frame (Input::beginFrame)
//   1a. gate          GrownUpGateSystem: the grown-up gate's back key and closing       [Gate]
//   1b. ads           AdsSystem: the ads layer's events and the house ads on screen     [Ads]
//   2. UI events      EventSystem: pointer over UI, selection, clicks                  [UIEvents]
//   3. pointer        PressReports: press / drag / release reports on colliders         [Pointer]
//   4. frame steps    start hooks of new components, then frame steps in hierarchy order
//   5. routines       delayed routines (in the order they were started)
//   6. invokes        operations invoked by name (by due time, then the order asked)
//   7. tweens         TweenRunner                                                       [Tweens]
//   8. physics        Physics2D: the step, then trigger and collision reports           [Physics]
//   9. animation      AnimationSystem                                                   [Animation]
//  10. particles      ParticleRunner                                                    [Particles]
//  11. drawing        DrawingSystem: visibility reports and drawing                     [Drawing]
//  12. audio          AudioSystem: voices that ended are let go                         [Audio]
//  13. end of frame   deferred and delayed destruction, then a requested scene load
// Modules plug in as systems: Engine::system<S>() creates S on first use and steps it in the
// phase S::kPhase. A new system takes a new phase in FramePhase, written into this list.
// Systems hear onSceneChanged and the enabled / disabled reports in the same phase order.
//
// Only one engine exists at a time; Engine::current() reaches it from game code. The engine's
// bookkeeping for objects, components and routines is private: SceneObject, Component and the
// scene builder reach it, game code goes through their public functions.
//
// The work of the engine is spread over files of one concern each: Engine.cpp (the frame,
// systems, hooks), EngineObjects.cpp (making and finding objects), EngineRoutines.cpp (routines
// and invokes), EngineScenes.cpp (scene loading), EngineCopies.cpp (templates and copies),
// EngineDestruction.cpp (destruction), EngineAppLife.cpp (closing, background).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

namespace engine {

struct RoutineState;
class SceneLoadOperation;
struct InvokeEntry;
struct SceneFile;
class Camera;

// The phases of the systems, in the order they run (one system a phase).
enum class FramePhase { Gate, Ads, UIEvents, Pointer, Tweens, Physics, Animation, Particles, Drawing, Audio };
inline constexpr size_t kFramePhaseCount = 10;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Called once a frame in the system's phase.
    virtual void step(Engine& engine) = 0;
    // Called after a scene was replaced (the objects of the old scene are gone).
    virtual void onSceneChanged(Engine& /*engine*/) {}
    // Called right after a component's enabled / disabled hook, so a system can keep the list
    // of the components it serves instead of searching the scene every frame. A system made
    // after components were enabled finds those itself when it is made.
    virtual void onComponentEnabled(Component& /*component*/) {}
    virtual void onComponentDisabled(Component& /*component*/) {}
    // Called when the app goes to the background (true) or comes back (false), after the
    // components have heard it.
    virtual void onAppBackground(Engine& /*engine*/, bool /*inBackground*/) {}
};

struct Time {
    double time = 0;          // scaled seconds since the engine started
    double unscaledTime = 0;  // real seconds since the engine started
    float deltaTime = 0;      // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;  // 0 freezes scaled waits, tweens and physics
    long frameCount = 0;  // frames stepped so far (the current frame's number, from 1)
};

class Engine {
public:
    // `contentDir` is the content folder (scenes/, templates/, art/, audio/, anim/) or the packed
    // archive of it; every content file is read through content().
    explicit Engine(std::filesystem::path contentDir = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // ---- the frame ----
    // Runs one frame of `realSeconds` of real time (scaled by the time scale).
    void step(float realSeconds);
    const Time& time() const { return time_; }
    float timeScale() const { return time_.timeScale; }
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }

    Input& input() { return input_; }
    Screen& screen() { return screen_; }

    // ---- the app's life, as the host reports it (between frames, never inside a hook) ----
    // The program is asked to close: onApplicationQuit on every active, enabled component.
    // Reported once; a second report does nothing.
    void applicationWillClose();
    bool applicationClosing() const { return closing_; }
    // The app goes to the background (true) or comes back (false): onApplicationPause on every
    // active, enabled component, then the systems hear it (sound pauses). While in the
    // background a step is a frame of no time: waits, tweens, physics and sound clocks stand still.
    // A report of the state the app is already in does nothing.
    void setInBackground(bool inBackground);
    bool inBackground() const { return inBackground_; }

    // Where the content was opened from: the folder or the archive file.
    const std::filesystem::path& contentDir() const { return contentDir_; }
    const ContentFiles& content() const { return *content_; }
    const std::shared_ptr<const ContentFiles>& sharedContent() const { return content_; }

    // ---- objects ----
    // A new active object under `parent` (nullptr = the scene root), at the parent's origin.
    SceneObject& createObject(const std::string& name, SceneObject* parent = nullptr);
    // Destroys at the end of this frame (or after `delaySeconds` of scaled time).
    void destroy(SceneObject& object, float delaySeconds = 0);
    void destroy(Component& component, float delaySeconds = 0);
    // Destroys at once: hooks run now and references read as empty; memory is freed at the end of the frame.
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    // Keeps a root object (a non-root object is first moved to the root) through scene loads.
    void markSurvivesSceneLoad(SceneObject& object);
    bool survivesSceneLoad(const SceneObject& object) const { return object.survivesSceneLoad_; }
    // For components that live across scenes: the first instance is kept and survives scene
    // loads; a later copy's object is destroyed at once. Returns true when `self` is the keeper.
    template <class T>
    bool keepFirstInstance(T& self, Ref<T>& instance);

    // Root objects of the current scene, then those that survive scene loads.
    std::vector<SceneObject*> roots() const;
    const std::vector<std::unique_ptr<SceneObject>>& sceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<SceneObject>>& survivingRoots() const { return survivingRoots_; }
    // Every object, in hierarchy order (scene roots first, then surviving ones), inactive ones too.
    std::vector<SceneObject*> allObjects() const;
    // First active object with that name (or "A/B" path from a root), or nullptr.
    SceneObject* find(const std::string& nameOrPath) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const;

    // ---- scenes ----
    // Name of the active scene ("" before the first load).
    const std::string& activeSceneName() const { return activeSceneName_; }
    // The scene file's top-level values (reference resolution, orientation).
    Vec2 referenceResolution() const { return referenceResolution_; }
    // Replaces the current scene at the end of this frame. Unknown names are logged and ignored.
    void loadScene(const std::string& name);
    // Replaces the current scene now; for hosts and tests between frames, never inside a hook.
    bool loadSceneNow(const std::string& name);
    // Loads in the background: the file is read and parsed over the next frames while the
    // current scene runs on, then the scene is replaced at the end of a frame.
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
    // True from loadSceneAsync until that scene is in place (or the load failed): a way out of
    // the scene has been taken, and another one would only replace it.
    bool sceneLoadUnderWay() const { return pendingAsyncLoad_ != nullptr; }
    // Builds a scene from an already parsed file (tests build scenes in code or from strings).
    bool loadSceneFrom(const SceneFile& file);
    // Starts an empty scene with that name (tests that build objects in code).
    void newEmptyScene(const std::string& name);
    // The content path of a scene's file by name ("scenes/<name>.json"), or empty when unknown.
    std::filesystem::path sceneFilePath(const std::string& name) const;
    // Raised after a scene has been loaded, with its name (after onSceneLoaded of survivors).
    // Game-wide listeners (not components) use it.
    std::vector<std::function<void(const std::string&)>> afterSceneLoad;

    // ---- templates (copies made at run time) ----
    // A copy of the template file (relative to the content folder, "templates/cup.json").
    SceneObject* instantiate(const std::string& templatePath, SceneObject* parent = nullptr);
    SceneObject* instantiate(const std::string& templatePath, Vec3 worldPosition, const Quat& rotation,
                             SceneObject* parent = nullptr);
    // A copy of a live object with its reflected fields (references inside the copied subtree
    // point into the copy).
    SceneObject* instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject* instantiate(const SceneObject& original, Vec3 worldPosition, const Quat& rotation,
                             SceneObject* parent = nullptr);

    // ---- systems ----
    template <class S>
    S& system();
    template <class S>
    S* systemIfCreated() const;

    // The active and enabled cameras, in the order they were enabled.
    const std::vector<Camera*>& enabledCameras() const { return cameras_; }
    // Guards against the same frame being stepped from inside a hook.
    bool inFrame() const { return inFrame_; }

private:
    // Only the core's own classes reach the bookkeeping below.
    friend class SceneObject;
    friend class Component;
    friend class SceneBuilder;
    friend class SceneLoadOperation;

    // ---- used by SceneObject, Component and the scene builder ----
    void componentAttached(Component& c);
    void objectActivated(SceneObject& o);
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(const std::shared_ptr<RoutineState>& state);
    void stopRoutinesOf(const SceneObject& owner);
    void stopRoutinesOfComponent(const Component& owner);
    void addInvoke(Component& owner, const std::string& method, float delay, float repeat);
    void cancelInvoke(const Component& owner, const std::string& method);
    bool isInvoking(const Component& owner, const std::string& method) const;
    // Queues the start hook of a component that became active and enabled.
    void queueStart(Component& c);
    // Runs a component's enabled / disabled hook and tells the systems (the only way these
    // hooks are called).
    void notifyEnabled(Component& c);
    void notifyDisabled(Component& c);
    // While suspended (a file or copy is being built), hooks wait until resumeHooks, which runs
    // the created and enabled hooks of the given objects' active subtrees in hierarchy order.
    void suspendHooks() { ++hooksSuspended_; }
    void resumeHooks(const std::vector<SceneObject*>& builtRoots);
    bool hooksSuspended() const { return hooksSuspended_ > 0; }

    using SystemFactory = std::function<std::unique_ptr<EngineSystem>(Engine&)>;
    EngineSystem& systemSlot(size_t slot, FramePhase phase, const SystemFactory& make);
    static size_t nextSystemSlot();
    template <class S>
    static size_t systemSlotOf() {
        static const size_t slot = nextSystemSlot();
        return slot;
    }

    void runFrameSteps();
    void buildStepList();
    void runRoutines();
    void runInvokes();
    void runSystem(FramePhase phase);
    void endOfFrame();
    void runPendingDestruction();
    void runPendingSceneLoads();
    void destroyTree(SceneObject& o);
    void removeFromParent(SceneObject& o, std::unique_ptr<SceneObject>& out);
    void replaceScene(const SceneFile& file);
    void clearScene();
    void notifyCreatedAndEnabled(SceneObject& o);
    std::vector<std::unique_ptr<SceneObject>>& siblingsOf(SceneObject& o);

    std::filesystem::path contentDir_;
    std::shared_ptr<const ContentFiles> content_;
    Time time_;
    Input input_;
    Screen screen_;
    std::string activeSceneName_;
    Vec2 referenceResolution_{1368, 1024};

    std::vector<std::unique_ptr<SceneObject>> sceneRoots_;
    std::vector<std::unique_ptr<SceneObject>> survivingRoots_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    struct DelayedDestroy {
        double at;
        Ref<SceneObject> object;
        Ref<Component> component;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Component*> stepList_;
    // The frame-step list is rebuilt only when the hierarchy may have changed since it was made:
    // objects made, destroyed, moved or reordered, activated, components added, removed or enabled.
    static inline uint64_t hierarchyChanges_ = 1;
    uint64_t stepListBuiltAt_ = 0;
    static void noteHierarchyChange() { ++hierarchyChanges_; }
    std::vector<SceneObject*> walkStack_;
    std::vector<Camera*> cameras_;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<InvokeEntry>> invokes_;

    std::string pendingSceneLoad_;
    std::shared_ptr<SceneLoadOperation> pendingAsyncLoad_;

    struct SystemEntry {
        std::unique_ptr<EngineSystem> system;
        FramePhase phase;
    };
    std::vector<SystemEntry> systems_;  // by slot
    EngineSystem* byPhase_[kFramePhaseCount] = {};
    bool inFrame_ = false;
    bool inBackground_ = false;
    bool closing_ = false;
    int hooksSuspended_ = 0;
};

// A background scene load: progress runs from 0 to 1 and isDone turns true once the new scene is in
// place, or with failed() when the scene cannot be read or a later background load replaced this one.
class SceneLoadOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class Engine;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    int stage_ = 0;
    std::shared_ptr<SceneFile> file_;
};

template <class S>
S& Engine::system() {
    return static_cast<S&>(systemSlot(systemSlotOf<S>(), S::kPhase, [](Engine& e) { return std::make_unique<S>(e); }));
}

template <class S>
S* Engine::systemIfCreated() const {
    size_t slot = systemSlotOf<S>();
    if (slot >= systems_.size() || !systems_[slot].system) return nullptr;
    return static_cast<S*>(systems_[slot].system.get());
}

template <class T>
bool Engine::keepFirstInstance(T& self, Ref<T>& instance) {
    if (instance && instance.get() != &self) {
        destroyNow(self.sceneObject());
        return false;
    }
    instance = &self;
    markSurvivesSceneLoad(self.sceneObject());
    return true;
}

template <class T>
T* Engine::findComponent(bool includeInactive) const {
    for (SceneObject* r : roots())
        if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Engine::findComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (SceneObject* r : roots()) {
        auto part = r->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace engine
