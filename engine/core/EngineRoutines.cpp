// Delayed routines and operations invoked by name: their start, waits, stop and the frame's
// passes over them (phases 5 and 6 of Engine.h).

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineState.h"

namespace engine {

// The handle holds the state weakly, so a routine whose state has been freed reads as not running.
bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished;
}

namespace {
// Turns the wait the routine has just asked for into a due time or frame, so it must follow each
// resume that leaves the routine unfinished. A scaled wait of 0.5 s asked for at time 3 falls due
// at 3.5. An Until wait needs nothing stored, because waitIsOver polls its condition.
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
            return t.time + detail::kTimeEpsilon >= s.resumeAt;
        case WaitKind::Real:
            return t.unscaledTime + detail::kTimeEpsilon >= s.resumeAt;
        case WaitKind::NextFrame:
            return t.frameCount >= s.resumeFrame;
        case WaitKind::Until:
            // A missing condition counts as met, so such a wait cannot hold the routine for ever.
            return !w.until || w.until();
        default:
            return true;
    }
}
}  // namespace

// Returns an empty handle when there is no coroutine to run or the owner's object is inactive.
// Otherwise the first stretch runs inside this call, before the caller gets the handle.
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
    // Listed before its first run, so that a stop by owner made from inside the routine finds it.
    routines_.push_back(s);
    s->resume();  // runs at once up to its first wait
    // The routine may have been stopped from inside, so this is tested before the coroutine handle
    // or its promise is used again.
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
    // Compared through getUnchecked because destroyTree calls this after the owner is marked dead.
    // Entries are only marked as finished, not erased, since runRoutines may be in the middle of
    // the list.
    for (auto& s : routines_)
        if (!s->finished && s->ownerObject.getUnchecked() == &owner) s->finish();
}

void Engine::stopRoutinesOfComponent(const Component& owner) {
    for (auto& s : routines_)
        if (!s->finished && s->owner.getUnchecked() == &owner) s->finish();
}

void Engine::runRoutines() {
    size_t count = routines_.size();  // routines started during this phase wait for the next frame
    // The second bound matters because the list can shrink during the loop: a routine may call
    // loadSceneNow, and replaceScene erases finished entries.
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        // A copy of the pointer, since a routine that starts another can make the vector
        // reallocate while this one is running.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->finished) continue;
        SceneObject* o = s->ownerObject.get();
        // Going inactive ends the routine for good; it does not pause until the object is active
        // again.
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

// A negative delay counts as none, and the call is still left to runInvokes. With a repeat of zero
// or less the method runs once.
void Engine::addInvoke(Component& owner, const std::string& method, float delay, float repeat) {
    auto e = std::make_shared<InvokeEntry>();
    e->target = &owner;
    e->method = method;
    e->at = time_.time + std::max(0.0f, delay);
    e->repeat = repeat;
    invokes_.push_back(e);
}

// An empty method name cancels everything the component has asked for. Entries are only marked, so
// this may be called from a method that runInvokes is running; a due entry cancelled that way is
// skipped when its turn comes.
void Engine::cancelInvoke(const Component& owner, const std::string& method) {
    for (auto& e : invokes_)
        if (e->target.getUnchecked() == &owner && (method.empty() || e->method == method)) e->cancelled = true;
}

bool Engine::isInvoking(const Component& owner, const std::string& method) const {
    for (auto& e : invokes_)
        if (!e->cancelled && e->target.get() == &owner && (method.empty() || e->method == method)) return true;
    return false;
}

// Due entries are gathered before any method runs, since a method may add more and change the
// list. A repeating entry runs at most once per pass, even if it is several periods late.
void Engine::runInvokes() {
    // Due entries run in the order of their due time, then of being asked for.
    std::vector<std::shared_ptr<InvokeEntry>> due;
    for (auto& e : invokes_)
        if (!e->cancelled && time_.time + detail::kTimeEpsilon >= e->at) due.push_back(e);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->at < b->at; });
    for (auto& e : due) {
        if (e->cancelled) continue;
        Component* c = e->target.get();
        if (!c) {
            e->cancelled = true;
            continue;
        }
        // Settled before the call, so a method can cancel its own repetition. The next time is
        // counted from the due time and not from the clock: due at 1.0 with a repeat of 0.5 and
        // run at 1.02, it is next due at 1.5, so lateness does not add up.
        if (e->repeat > 0)
            e->at += e->repeat;
        else
            e->cancelled = true;
        Reflection::call(*c, e->method);
    }
    std::erase_if(invokes_, [](const std::shared_ptr<InvokeEntry>& e) { return e->cancelled || !e->target; });
}

}  // namespace engine
