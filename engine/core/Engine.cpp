#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

// The frame, the systems and the lifecycle hooks of components. The other concerns of the
// engine have files of their own (see Engine.h).

namespace engine {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {
    // Content that is not there (or an archive that cannot be read) reads as empty: every scene
    // and picture is then reported missing where it is asked for.
    content_ = ContentFiles::open(contentDir_);
    if (!content_) content_ = ContentFiles::folder(contentDir_);
    assert(!g_current && "only one engine at a time");
    g_current = this;
}

Engine::~Engine() {
    clearScene();
    for (auto& r : survivingRoots_) destroyTree(*r);
    survivingRoots_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    routines_.clear();
    invokes_.clear();
    std::fill(std::begin(byPhase_), std::end(byPhase_), nullptr);
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
    assert(g_current && "no engine");
    return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

// ---------------------------------------------------------------- the frame

void Engine::step(float realSeconds) {
    if (inFrame_) {
        Log::error("Engine::step called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    if (inBackground_) realSeconds = 0;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = realSeconds;
    time_.deltaTime = realSeconds * time_.timeScale;
    time_.unscaledTime += realSeconds;
    time_.time += time_.deltaTime;

    input_.beginFrame();
    runSystem(FramePhase::Gate);
    runSystem(FramePhase::Ads);
    runSystem(FramePhase::UIEvents);
    runSystem(FramePhase::Pointer);
    runFrameSteps();
    runRoutines();
    runInvokes();
    runSystem(FramePhase::Tweens);
    runSystem(FramePhase::Physics);
    runSystem(FramePhase::Animation);
    runSystem(FramePhase::Particles);
    runSystem(FramePhase::Drawing);
    runSystem(FramePhase::Audio);
    endOfFrame();
    inFrame_ = false;
}

void Engine::runSystem(FramePhase phase) {
    if (EngineSystem* s = byPhase_[static_cast<size_t>(phase)]) s->step(*this);
}

void Engine::queueStart(Component& c) { pendingStart_.emplace_back(&c); }

void Engine::notifyEnabled(Component& c) {
    c.enabledNotified_ = true;
    c.onEnabled();
    if (!c.isAlive() || !c.enabledNotified_) return;  // the hook destroyed or disabled it
    if (auto* camera = dynamic_cast<Camera*>(&c)) cameras_.push_back(camera);
    for (EngineSystem* s : byPhase_)
        if (s) s->onComponentEnabled(c);
}

void Engine::notifyDisabled(Component& c) {
    c.enabledNotified_ = false;
    c.onDisabled();
    if (auto* camera = dynamic_cast<Camera*>(&c)) std::erase(cameras_, camera);
    for (EngineSystem* s : byPhase_)
        if (s) s->onComponentDisabled(c);
}

void Engine::runFrameSteps() {
    // Start hooks of components that became active and enabled since the last frame.
    std::vector<Ref<Component>> starting;
    starting.swap(pendingStart_);
    for (auto& ref : starting) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->isActiveAndEnabled() || c->destroying_) continue;
        c->started_ = true;
        c->onStart();
    }

    // Frame steps in hierarchy order, parents first. The list is taken first, so objects made
    // during the frame step first in the next frame.
    if (stepListBuiltAt_ != hierarchyChanges_) buildStepList();
    for (Component* c : stepList_) {
        // Raw pointers stay valid until the end of the frame (destroyed things wait in the graveyard),
        // and a destroyed object or component changes the hierarchy, so the list is made again.
        if (!c->isAlive() || !c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
        c->frameStep();
    }
}

void Engine::buildStepList() {
    stepListBuiltAt_ = hierarchyChanges_;
    stepList_.clear();
    std::vector<SceneObject*>& stack = walkStack_;
    stack.clear();
    auto pushRoots = [&](const std::vector<std::unique_ptr<SceneObject>>& roots) {
        for (size_t i = roots.size(); i-- > 0;) stack.push_back(roots[i].get());
    };
    auto walk = [&] {
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy_) continue;
            for (auto& c : o->components_)
                if (c->hasFrameStep_ && c->enabled_) stepList_.push_back(c.get());
            for (size_t i = o->children_.size(); i-- > 0;) stack.push_back(o->children_[i].get());
        }
    };
    pushRoots(sceneRoots_);
    walk();
    pushRoots(survivingRoots_);
    walk();
}

void Engine::endOfFrame() {
    runPendingDestruction();
    runPendingSceneLoads();
    graveyard_.clear();
    componentGraveyard_.clear();
}

// ---------------------------------------------------------------- hooks

void Engine::componentAttached(Component& c) {
    if (hooksSuspended() || !c.owner_->activeInHierarchy_) return;
    c.created_ = true;
    c.onCreated();
    if (c.isAlive() && c.enabled_ && c.owner_->activeInHierarchy_ && !c.enabledNotified_) {
        notifyEnabled(c);
        queueStart(c);
    }
}

void Engine::objectActivated(SceneObject& o) {
    if (hooksSuspended()) return;
    std::vector<Component*> comps;
    for (auto& c : o.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!c->isAlive() || !o.activeInHierarchy_) continue;
        if (!c->created_) {
            c->created_ = true;
            c->onCreated();
        }
        if (c->isAlive() && c->enabled_ && o.activeInHierarchy_ && !c->enabledNotified_) {
            notifyEnabled(*c);
            if (!c->started_) queueStart(*c);
        }
    }
}

void Engine::notifyCreatedAndEnabled(SceneObject& o) {
    if (!o.isAlive() || !o.activeInHierarchy_) return;
    objectActivated(o);
    std::vector<SceneObject*> kids;
    for (auto& ch : o.children_) kids.push_back(ch.get());
    for (SceneObject* ch : kids)
        if (ch->parent_ == &o) notifyCreatedAndEnabled(*ch);
}

void Engine::resumeHooks(const std::vector<SceneObject*>& builtRoots) {
    if (hooksSuspended_ > 0) --hooksSuspended_;
    if (hooksSuspended_ > 0) return;
    std::vector<Ref<SceneObject>> refs(builtRoots.begin(), builtRoots.end());
    for (auto& r : refs)
        if (SceneObject* o = r.get()) notifyCreatedAndEnabled(*o);
}

// ---------------------------------------------------------------- systems

size_t Engine::nextSystemSlot() {
    static size_t next = 0;
    return next++;
}

EngineSystem& Engine::systemSlot(size_t slot, FramePhase phase, const SystemFactory& make) {
    if (slot < systems_.size() && systems_[slot].system) return *systems_[slot].system;
    // The new system may ask for other systems while it is made, so store it only afterwards.
    std::unique_ptr<EngineSystem> made = make(*this);
    // Each phase has one system, so that the order of a frame is the written list of phases.
    // A second one is a programmer error, stopped in every build the first time it is made.
    auto index = static_cast<size_t>(phase);
    if (byPhase_[index]) {
        const EngineSystem& madeSystem = *made;
        std::string message = "the system " + Reflection::typeName(typeid(madeSystem)) +
                              " asks for a phase that has a system already; give it a phase of its own in FramePhase";
        Log::error(message);
        std::fprintf(stderr, "%s\n", message.c_str());
        std::abort();
    }
    if (slot >= systems_.size()) systems_.resize(slot + 1);
    systems_[slot].phase = phase;
    systems_[slot].system = std::move(made);
    byPhase_[index] = systems_[slot].system.get();
    return *systems_[slot].system;
}

}  // namespace engine
