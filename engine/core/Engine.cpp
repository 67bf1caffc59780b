#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineState.h"
#include "engine/core/SceneFile.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished;
}

Engine::Engine(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {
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
    time_.frameCount += 1;
    time_.unscaledDeltaTime = realSeconds;
    time_.deltaTime = realSeconds * time_.timeScale;
    time_.unscaledTime += realSeconds;
    time_.time += time_.deltaTime;

    input_.beginFrame();
    runSystems(FramePhase::UIEvents);
    runSystems(FramePhase::Pointer);
    runFrameSteps();
    runRoutines();
    runInvokes();
    runSystems(FramePhase::Tweens);
    runSystems(FramePhase::Physics);
    runSystems(FramePhase::Animation);
    runSystems(FramePhase::Particles);
    runSystems(FramePhase::Drawing);
    endOfFrame();
    inFrame_ = false;
}

void Engine::runSystems(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].system && systems_[i].phase == phase) systems_[i].system->step(*this);
}

void Engine::queueStart(Component& c) { pendingStart_.emplace_back(&c); }

void Engine::notifyEnabled(Component& c) {
    c.enabledNotified_ = true;
    c.onEnabled();
    if (!c.isAlive() || !c.enabledNotified_) return;  // the hook destroyed or disabled it
    if (auto* camera = dynamic_cast<Camera*>(&c)) cameras_.push_back(camera);
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].system) systems_[i].system->onComponentEnabled(c);
}

void Engine::notifyDisabled(Component& c) {
    c.enabledNotified_ = false;
    c.onDisabled();
    if (auto* camera = dynamic_cast<Camera*>(&c)) std::erase(cameras_, camera);
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].system) systems_[i].system->onComponentDisabled(c);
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
    for (Component* c : stepList_) {
        // Raw pointers stay valid until the end of the frame (destroyed things wait in the graveyard).
        if (!c->isAlive() || !c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
        c->frameStep();
    }
}

// ---------------------------------------------------------------- routines and invokes

namespace {
void armWait(RoutineState& s, const Time& t) {
    RoutineWait& w = s.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::Scaled:
            s.resumeAt = t.time + w.seconds;
            break;
        case WaitKind::Real:
            s.resumeAt = t.unscaledTime + w.seconds;
            break;
        case WaitKind::NextFrame:
            s.resumeFrame = t.frameCount + 1;
            break;
        default:
            break;
    }
}

bool waitIsOver(RoutineState& s, const Time& t) {
    RoutineWait& w = s.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::Scaled:
            return t.time + kTimeEpsilon >= s.resumeAt;
        case WaitKind::Real:
            return t.unscaledTime + kTimeEpsilon >= s.resumeAt;
        case WaitKind::NextFrame:
            return t.frameCount >= s.resumeFrame;
        case WaitKind::Until:
            return !w.until || w.until();
        default:
            return true;
    }
}
}  // namespace

RoutineHandle Engine::startRoutine(Component& owner, Routine routine) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.release();
    s->owner = &owner;
    s->ownerObject = &owner.sceneObject();
    if (!s->handle) return {};
    if (!owner.sceneObject().activeInHierarchy()) {
        Log::warning("a routine cannot start on the inactive object \"" + owner.sceneObject().path() + "\"");
        s->finish();
        return {};
    }
    routines_.push_back(s);
    s->resume();  // runs at once up to its first wait
    if (s->finished) return RoutineHandle(s);
    if (s->handle.done())
        s->finish();
    else
        armWait(*s, time_);
    return RoutineHandle(s);
}

void Engine::stopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state) state->finish();
}

void Engine::stopRoutinesOf(const SceneObject& owner) {
    for (auto& s : routines_)
        if (!s->finished && s->ownerObject.getUnchecked() == &owner) s->finish();
}

void Engine::stopRoutinesOfComponent(const Component& owner) {
    for (auto& s : routines_)
        if (!s->finished && s->owner.getUnchecked() == &owner) s->finish();
}

void Engine::runRoutines() {
    size_t count = routines_.size();  // routines started during this phase wait for the next frame
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->finished) continue;
        SceneObject* o = s->ownerObject.get();
        if (!o || !o->activeInHierarchy() || !s->owner) {
            s->finish();
            continue;
        }
        if (!waitIsOver(*s, time_)) continue;
        s->resume();
        if (s->finished) continue;  // stopped from inside
        if (s->handle.done())
            s->finish();
        else
            armWait(*s, time_);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void Engine::addInvoke(Component& owner, const std::string& method, float delay, float repeat) {
    auto e = std::make_shared<InvokeEntry>();
    e->target = &owner;
    e->method = method;
    e->at = time_.time + std::max(0.0f, delay);
    e->repeat = repeat;
    invokes_.push_back(e);
}

void Engine::cancelInvoke(const Component& owner, const std::string& method) {
    for (auto& e : invokes_)
        if (e->target.getUnchecked() == &owner && (method.empty() || e->method == method)) e->cancelled = true;
}

bool Engine::isInvoking(const Component& owner, const std::string& method) const {
    for (auto& e : invokes_)
        if (!e->cancelled && e->target.get() == &owner && (method.empty() || e->method == method)) return true;
    return false;
}

void Engine::runInvokes() {
    // Due entries run in the order of their due time, then of being asked for.
    std::vector<std::shared_ptr<InvokeEntry>> due;
    for (auto& e : invokes_)
        if (!e->cancelled && time_.time + kTimeEpsilon >= e->at) due.push_back(e);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->at < b->at; });
    for (auto& e : due) {
        if (e->cancelled) continue;
        Component* c = e->target.get();
        if (!c) {
            e->cancelled = true;
            continue;
        }
        if (e->repeat > 0)
            e->at += e->repeat;
        else
            e->cancelled = true;
        Reflection::call(*c, e->method);
    }
    std::erase_if(invokes_, [](const std::shared_ptr<InvokeEntry>& e) { return e->cancelled || !e->target; });
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::createObject(const std::string& name, SceneObject* parent) {
    auto o = std::make_unique<SceneObject>(*this, name);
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

std::vector<std::unique_ptr<SceneObject>>& Engine::siblingsOf(SceneObject& o) {
    if (o.parent_) return o.parent_->children_;
    return o.survivesSceneLoad_ ? survivingRoots_ : sceneRoots_;
}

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

void Engine::destroy(SceneObject& object, float delaySeconds) {
    if (!object.isAlive()) return;
    if (delaySeconds > 0) {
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

void Engine::destroyTree(SceneObject& o) {
    // Disabled hooks first (parents first), then destroyed hooks, then everything reads as dead.
    std::vector<SceneObject*> order;
    std::vector<SceneObject*> stack{&o};
    while (!stack.empty()) {
        SceneObject* x = stack.back();
        stack.pop_back();
        order.push_back(x);
        x->destroying_ = true;
        for (size_t i = x->children_.size(); i-- > 0;) stack.push_back(x->children_[i].get());
    }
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
    auto& list = component.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            componentGraveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Engine::markSurvivesSceneLoad(SceneObject& object) {
    if (!object.isAlive() || object.survivesSceneLoad_) return;
    if (object.parent_) object.setParent(nullptr, true);
    std::unique_ptr<SceneObject> owned;
    removeFromParent(object, owned);
    object.survivesSceneLoad_ = true;
    survivingRoots_.push_back(std::move(owned));
}

void Engine::endOfFrame() {
    for (auto& d : delayedDestroys_) {
        if (time_.time + kTimeEpsilon < d.at) continue;
        if (SceneObject* o = d.object.get()) destroy(*o);
        if (Component* c = d.component.get()) destroy(*c);
        d.at = -1;
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.at < 0 || (!d.object && !d.component); });

    // Hooks of destroyed things may destroy more; keep going until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(pendingComponentDestroy_);
        for (auto& r : comps)
            if (Component* c = r.get()) destroyNow(*c);
        std::vector<Ref<SceneObject>> objs;
        objs.swap(pendingDestroy_);
        for (auto& r : objs)
            if (SceneObject* o = r.get()) destroyNow(*o);
    }

    if (pendingAsyncLoad_) {
        auto op = pendingAsyncLoad_;
        if (op->stage_ == 0) {
            // First frame: read and parse the file while the old scene runs on.
            auto path = sceneFilePath(op->name_);
            auto file = path.empty() ? std::nullopt : SceneFile::load(path);
            if (!file) {
                Log::error("cannot load the scene \"" + op->name_ + "\"");
                op->failed_ = true;
                op->done_ = true;
                pendingAsyncLoad_.reset();
            } else {
                op->file_ = std::make_shared<SceneFile>(std::move(*file));
                op->progress_ = 0.9f;
                op->stage_ = 1;
            }
        } else {
            pendingAsyncLoad_.reset();
            replaceScene(*op->file_);
            op->progress_ = 1;
            op->done_ = true;
        }
    }

    if (!pendingSceneLoad_.empty()) {
        std::string name;
        name.swap(pendingSceneLoad_);
        auto path = sceneFilePath(name);
        auto file = path.empty() ? std::nullopt : SceneFile::load(path);
        if (file)
            replaceScene(*file);
        else
            Log::error("cannot load the scene \"" + name + "\"");
    }

    graveyard_.clear();
    componentGraveyard_.clear();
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

std::vector<SceneObject*> Engine::allObjects() const {
    std::vector<SceneObject*> out;
    std::vector<SceneObject*> stack;
    auto rs = roots();
    for (size_t i = rs.size(); i-- > 0;) stack.push_back(rs[i]);
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->isAlive()) continue;
        out.push_back(o);
        for (size_t i = o->children_.size(); i-- > 0;) stack.push_back(o->children_[i].get());
    }
    return out;
}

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

// ---------------------------------------------------------------- scenes

std::filesystem::path Engine::sceneFilePath(const std::string& name) const {
    namespace fs = std::filesystem;
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return {};
    fs::path p = contentDir_ / "scenes" / (name + ".json");
    std::error_code ec;
    return fs::is_regular_file(p, ec) ? p : fs::path{};
}

void Engine::loadScene(const std::string& name) {
    if (sceneFilePath(name).empty()) {
        Log::error("the scene \"" + name + "\" does not exist");
        return;
    }
    pendingSceneLoad_ = name;
}

bool Engine::loadSceneNow(const std::string& name) {
    auto path = sceneFilePath(name);
    if (path.empty()) {
        Log::error("the scene \"" + name + "\" does not exist");
        return false;
    }
    auto file = SceneFile::load(path);
    if (!file) return false;
    replaceScene(*file);
    return true;
}

bool Engine::loadSceneFrom(const SceneFile& file) {
    replaceScene(file);
    return true;
}

std::shared_ptr<SceneLoadOperation> Engine::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    if (sceneFilePath(name).empty()) {
        Log::error("the scene \"" + name + "\" does not exist");
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    if (pendingAsyncLoad_) {
        // The earlier load never happens; it ends now so that nothing waits on it for ever.
        Log::warning("the background load of \"" + pendingAsyncLoad_->name_ + "\" gives way to \"" + name + "\"");
        pendingAsyncLoad_->failed_ = true;
        pendingAsyncLoad_->done_ = true;
    }
    pendingAsyncLoad_ = op;
    return op;
}

void Engine::newEmptyScene(const std::string& name) {
    SceneFile f;
    f.name = name;
    f.source = name;
    replaceScene(f);
}

void Engine::clearScene() {
    std::vector<Ref<SceneObject>> old;
    for (auto& r : sceneRoots_) old.emplace_back(r.get());
    for (auto& r : old)
        if (SceneObject* o = r.get()) destroyNow(*o);
    pendingStart_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
}

void Engine::replaceScene(const SceneFile& file) {
    clearScene();
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
    activeSceneName_ = file.name;
    referenceResolution_ = file.referenceResolution;
    for (auto& s : systems_)
        if (s.system) s.system->onSceneChanged(*this);
    SceneBuilder::build(*this, file.objects, file.source, nullptr);
    // Surviving components hear about the new scene before its start hooks run.
    std::vector<Component*> survivors;
    for (auto& r : survivingRoots_)
        for (Component* c : r->getComponentsInChildren<Component>()) survivors.push_back(c);
    std::vector<Ref<Component>> refs(survivors.begin(), survivors.end());
    for (auto& r : refs)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onSceneLoaded();
    for (auto& fn : afterSceneLoad) fn(activeSceneName_);
}

// ---------------------------------------------------------------- copies

SceneObject* Engine::instantiate(const std::string& templatePath, SceneObject* parent) {
    const nlohmann::json* obj = SceneBuilder::templateObject(*this, templatePath);
    if (!obj) return nullptr;
    nlohmann::json entry;
    entry["template"] = templatePath;
    entry["name"] = codec_detail::textOr(*obj, "name", "Object") + "(Clone)";
    nlohmann::json list = nlohmann::json::array({entry});
    auto built = SceneBuilder::build(*this, list, templatePath, parent);
    return built.empty() ? nullptr : built.front();
}

SceneObject* Engine::instantiate(const std::string& templatePath, Vec3 worldPosition, const Quat& rotation,
                                 SceneObject* parent) {
    suspendHooks();
    SceneObject* o = instantiate(templatePath, parent);
    if (o) {
        o->setWorldPosition(worldPosition);
        o->setWorldRotation(rotation);
    }
    resumeHooks(o ? std::vector<SceneObject*>{o} : std::vector<SceneObject*>{});
    return o;
}

SceneObject* Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    // The copy is made from the original's reflected values; references that point inside the
    // original's subtree are written relative to it, so they land inside the copy.
    const SceneObject* root = &original;
    DumpContext ctx;
    ctx.pathOf = [root](const SceneObject* o) -> std::string {
        if (!o) return "";
        if (o == root || o->isChildOf(root)) {
            std::string rel;
            for (const SceneObject* x = o; x != root; x = x->parent()) rel = "/" + x->name() + rel;
            return root->name() + "(Clone)" + rel;
        }
        return o->path();
    };
    nlohmann::json j = SceneBuilder::toJson(original, ctx);
    j["name"] = original.name() + "(Clone)";
    auto built = SceneBuilder::build(*this, nlohmann::json::array({j}), "copy of " + original.path(), parent);
    return built.empty() ? nullptr : built.front();
}

SceneObject* Engine::instantiate(const SceneObject& original, Vec3 worldPosition, const Quat& rotation,
                                 SceneObject* parent) {
    suspendHooks();
    SceneObject* o = instantiate(original, parent);
    if (o) {
        o->setWorldPosition(worldPosition);
        o->setWorldRotation(rotation);
    }
    resumeHooks(o ? std::vector<SceneObject*>{o} : std::vector<SceneObject*>{});
    return o;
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
    if (slot >= systems_.size()) systems_.resize(slot + 1);
    systems_[slot].phase = phase;
    systems_[slot].system = std::move(made);
    return *systems_[slot].system;
}

}  // namespace engine
