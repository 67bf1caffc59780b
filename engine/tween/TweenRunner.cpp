/*
 * Runs tweens out of reusable slots. Starting one fills a slot and appends its index to order_;
 * step then walks order_ once a frame, and advance turns elapsed time into a loop number and a
 * position within it, which writeValue eases and writes to the target. An ended tween is only
 * marked Finished, and compact clears its slot after the walk, so callbacks may start or kill
 * tweens at any point in it. Handles carry an index and a generation, and a changed generation is
 * what makes them stale.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frame times are sums of floats; a tween whose end is within this many seconds counts as ended.
constexpr double kEpsilon = 1e-5;

// The ends are returned as they are, because a + (b - a) * 1 can miss b by rounding. Elsewhere t
// may lie outside 0 to 1 for Back and Elastic curves, so nothing here clamps it.
TweenValue interpolate(TweenValueKind kind, const TweenValue& a, const TweenValue& b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    if (kind == TweenValueKind::Quat)
        return toTweenValue(Quat::slerpUnclamped(fromTweenValue<Quat>(a), fromTweenValue<Quat>(b), t));
    const int n = kind == TweenValueKind::Float ? 1 : kind == TweenValueKind::Vec3 ? 3 : 4;
    TweenValue v;
    for (int i = 0; i < n; ++i) v.c[i] = a.c[i] + (b.c[i] - a.c[i]) * t;
    return v;
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {}

// ---------------------------------------------------------------- starting

Tween TweenRunner::allocate(Tracked& target, const TweenAccess& access, TweenValue to, float duration) {
    // Reuses a cleared slot before growing the deque, which does not move existing slots when it
    // grows at the end.
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // Carried over the reset and raised, so handles to the slot's earlier tweens do not match the
    // new one.
    const uint32_t generation = s.generation + 1;
    s = Slot{};
    s.generation = generation;
    s.state = State::Running;
    s.bornFrame = engine_.time().frameCount;
    s.duration = std::max(0.0f, duration);
    s.target = &target;
    // Shared ownership lets the runner ask whether the target is alive even after the target
    // itself is gone.
    s.targetLife = target.life();
    s.access = access;
    s.to = to;
    // Slot indices are reused out of sequence, so this list alone records the starting order.
    order_.push_back(index);
    return Tween(this, index, generation);
}

Tween TweenRunner::start(Tracked& target, const TweenAccess& access, TweenValue to, float duration) {
    return allocate(target, access, to, duration);
}

Tween TweenRunner::startJump(Tracked& target, const TweenAccess& access, Vec3 to, float jumpPower, int jumpCount,
                             float duration) {
    Tween t = allocate(target, access, toTweenValue(to), duration);
    Slot& s = slots_[t.index_];
    s.shape = Shape::Jump;
    s.jumpPower = jumpPower;
    // At least one hop; a count of 0 or less would leave writeValue without a proper arc.
    s.jumpCount = std::max(1, jumpCount);
    return t;
}

// ---------------------------------------------------------------- stepping

void TweenRunner::step(Engine& engine) {
    const Time& time = engine.time();
    // Tweens started by callbacks during this loop are appended and wait for the next frame.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed afresh on each pass, since a callback that starts a tween can reallocate order_.
        Slot& s = slots_[order_[i]];
        if (s.state != State::Running && s.state != State::Paused) continue;
        // Tested before the pause check, so paused tweens of a destroyed target are released as
        // well.
        if (!s.targetLife->alive) {
            finish(s, false);
            continue;
        }
        if (s.state == State::Paused || s.bornFrame == time.frameCount) continue;
        const double dt = s.realTime ? time.unscaledDeltaTime : time.deltaTime;
        // A tween that has not started is let through even at dt 0, so without a delay it reads
        // its start value, and one of zero duration ends although time stands still.
        if (dt <= 0 && s.started) continue;  // frozen by the time scale: nothing changes
        advance(s, dt);
    }
    if (hasFinished_) compact();
}

void TweenRunner::advance(Slot& s, double dt) {
    s.elapsed += dt;
    if (!s.started) {
        if (s.elapsed + kEpsilon < s.delay) return;
        s.started = true;
        s.from = s.access.read(*s.target);
    }
    // Time beyond the delay counts towards the first loop: delay 0.1 and elapsed 0.12 give t =
    // 0.02. The max covers a start that kEpsilon let through slightly early.
    const double t = std::max(0.0, s.elapsed - s.delay);
    long loopsDone;
    bool finished;
    if (s.duration <= 0) {
        // With no duration there is no position to compute, so all loops end at once, and an
        // endless tween ends after one.
        loopsDone = s.loops < 0 ? 1 : s.loops;
        finished = true;
    } else {
        // Kept within long's range for a tiny duration; a loop count that large means finished
        // for a tween of limited loops, and a looping one skips its step callbacks past the last 64.
        const double whole = std::floor((t + kEpsilon) / s.duration);
        // Example: duration 0.5 and t = 1.2 give 2 whole loops. An endless tween is then written
        // at loop 2, position (1.2 - 1.0) / 0.5 = 0.4, while one limited to 2 loops is finished
        // and written at the end of loop 1.
        loopsDone = whole < 1e15 ? static_cast<long>(whole) : 1000000000000000L;
        finished = s.loops >= 0 && loopsDone >= s.loops;
        if (finished) loopsDone = s.loops;
        if (loopsDone - s.loopsDone > 64) s.loopsDone = loopsDone - 64;
    }
    // The value is written before the callbacks run, so they see the target already in place.
    if (finished) writeValue(s, loopsDone - 1, 1.0);
    else writeValue(s, loopsDone, (t - static_cast<double>(loopsDone) * s.duration) / s.duration);

    // Slots are not reused before compact, so a different generation after a callback can only
    // mean that this tween was ended.
    const uint32_t generation = s.generation;
    while (s.loopsDone < loopsDone) {
        ++s.loopsDone;
        if (s.onStepComplete && callbacksAllowed(s)) s.onStepComplete();
        if (s.generation != generation) return;  // a callback killed it
    }
    if (finished) {
        // Marked as ended before onComplete runs, so a kill from inside that callback finds
        // nothing to end and cannot run it twice.
        s.state = State::Finished;
        ++s.generation;
        hasFinished_ = true;
        if (s.onComplete && callbacksAllowed(s)) s.onComplete();
    }
}

void TweenRunner::writeValue(Slot& s, long loop, double t) {
    const bool backwards = s.loopType == LoopType::Yoyo && loop % 2 == 1;
    // Time is reversed before easing, so the way back retraces the same curve: position 0.25 of a
    // backward loop is eased as 0.75. The clamp absorbs a position just below 0 when kEpsilon
    // begins a loop early.
    const float p = static_cast<float>(std::clamp(backwards ? 1.0 - t : t, 0.0, 1.0));
    const float e = evaluateEase(s.ease, p, s.duration, s.easeShape);
    TweenValue v = interpolate(s.access.kind, s.from, s.to, e);
    // The ends are left out so that they stay exact. With 2 hops, e = 0.25 gives hop = 0.5 and
    // adds 4 * 0.5 * 0.5 = 1 times jumpPower to y; at e = 0.5 the hop is back at 0.
    if (s.shape == Shape::Jump && e != 0 && e != 1) {
        // Each hop is a parabola over its share of the way, peaking at jumpPower.
        float hop = e * static_cast<float>(s.jumpCount);
        hop -= std::floor(hop);
        v.c[1] += s.jumpPower * 4 * hop * (1 - hop);
    }
    s.access.write(*s.target, v);
}

void TweenRunner::finish(Slot& s, bool complete) {
    if (s.state != State::Running && s.state != State::Paused) return;
    const bool alive = s.targetLife->alive;
    if (complete && alive) {
        // A tween completed during its delay has no start value yet, and a Yoyo tween with an even
        // loop count ends on that value.
        if (!s.started) {
            s.started = true;
            s.from = s.access.read(*s.target);
        }
        // An endless tween has no last loop, so it completes as if it had run forwards once.
        const long lastLoop = s.loops < 0 ? 0 : s.loops - 1;
        writeValue(s, lastLoop, 1.0);
    }
    s.state = State::Finished;
    ++s.generation;
    hasFinished_ = true;
    if (complete && alive && s.onComplete && callbacksAllowed(s)) s.onComplete();
}

bool TweenRunner::callbacksAllowed(const Slot& s) const {
    // Asked again before each callback, because an earlier one may have destroyed the target or
    // the owner. Without an owner only the target counts.
    return s.targetLife->alive && (!s.callbackOwnerLife || s.callbackOwnerLife->alive);
}

void TweenRunner::compact() {
    // Finished slots are cleared only here, after the frame's loop, so no callback is running.
    hasFinished_ = false;
    // Survivors move forward within order_ and keep their starting order.
    size_t kept = 0;
    for (uint32_t index : order_) {
        Slot& s = slots_[index];
        if (s.state == State::Finished) {
            const uint32_t generation = s.generation;
            s = Slot{};
            // The reset drops the callbacks and life references, but the generation must survive
            // it, or old handles could match again.
            s.generation = generation;
            free_.push_back(index);
        } else {
            order_[kept++] = index;
        }
    }
    order_.resize(kept);
}

// ---------------------------------------------------------------- by target

int TweenRunner::kill(const Tracked& target, bool complete) {
    int killed = 0;
    // Fixed up front, so tweens that completion callbacks start on the same target are not killed
    // too.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& s = slots_[order_[i]];
        // The address alone is not enough: a new object may occupy the place of a destroyed target
        // whose tweens still wait for the next step.
        if (s.target != &target || !s.targetLife->alive) continue;
        if (s.state != State::Running && s.state != State::Paused) continue;
        finish(s, complete);
        ++killed;
    }
    return killed;
}

// Counts only the tweens it changes, not those already paused.
int TweenRunner::pause(const Tracked& target) {
    int n = 0;
    for (uint32_t index : order_) {
        Slot& s = slots_[index];
        if (s.target == &target && s.state == State::Running && s.targetLife->alive) {
            s.state = State::Paused;
            ++n;
        }
    }
    return n;
}

int TweenRunner::resume(const Tracked& target) {
    int n = 0;
    for (uint32_t index : order_) {
        Slot& s = slots_[index];
        if (s.target == &target && s.state == State::Paused && s.targetLife->alive) {
            s.state = State::Running;
            ++n;
        }
    }
    return n;
}

int TweenRunner::countOf(const Tracked& target) const {
    int n = 0;
    for (uint32_t index : order_) {
        const Slot& s = slots_[index];
        if (s.target == &target && s.targetLife->alive && (s.state == State::Running || s.state == State::Paused)) ++n;
    }
    return n;
}

int TweenRunner::activeCount() const {
    int n = 0;
    for (uint32_t index : order_) {
        // Looks at the state alone, so tweens of a destroyed target count until the next step ends
        // them.
        const Slot& s = slots_[index];
        if (s.state == State::Running || s.state == State::Paused) ++n;
    }
    return n;
}

void TweenRunner::killAll() {
    const size_t count = order_.size();
    // Ends them without a final write or callbacks; the slots are cleared by the next step.
    for (size_t i = 0; i < count; ++i) finish(slots_[order_[i]], false);
}

// ---------------------------------------------------------------- handles

TweenRunner::Slot* TweenRunner::slotOf(const Tween& handle) {
    // The index may since have passed to another tween, which the generation reveals. The pointer
    // is meant for immediate use, as a later compact can clear the slot.
    if (handle.index_ >= slots_.size()) return nullptr;
    Slot& s = slots_[handle.index_];
    if (s.generation != handle.generation_) return nullptr;
    if (s.state != State::Running && s.state != State::Paused) return nullptr;
    return &s;
}

const TweenRunner::Slot* TweenRunner::slotOf(const Tween& handle) const {
    return const_cast<TweenRunner*>(this)->slotOf(handle);
}

Tween& Tween::setEase(Ease ease) {
    // A default-constructed handle has no runner, so each handle method tests that first. The
    // curve's shape parameters stay as they were.
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) s->ease = ease;
    return *this;
}

Tween& Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) {
        s->ease = ease;
        s->easeShape = {overshootOrAmplitude, period};
    }
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // The delay is subtracted from the elapsed time at every step, so changing it on a tween under
    // way shifts its position.
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) {
        // A count of 0 becomes 1, and any negative count is stored as -1.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::setIndependentOfTimeScale(bool on) {
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) s->realTime = on;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) s->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> callback) {
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) s->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::setCallbackOwner(const Tracked& owner) {
    // Keeps the owner's life, not the owner, and there is one owner for both callbacks: a later
    // call replaces it.
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) s->callbackOwnerLife = owner.life();
    return *this;
}

void Tween::kill(bool complete) {
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr) runner_->finish(*s, complete);
}

// Step skips a paused slot without adding time, so resume continues from the same point.
void Tween::pause() {
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr)
        if (s->state == TweenRunner::State::Running) s->state = TweenRunner::State::Paused;
}

void Tween::resume() {
    if (auto* s = runner_ ? runner_->slotOf(*this) : nullptr)
        if (s->state == TweenRunner::State::Paused) s->state = TweenRunner::State::Running;
}

bool Tween::isActive() const { return runner_ && runner_->slotOf(*this); }

bool Tween::isPaused() const {
    const auto* s = runner_ ? runner_->slotOf(*this) : nullptr;
    return s && s->state == TweenRunner::State::Paused;
}

float Tween::elapsed() const {
    const auto* s = runner_ ? runner_->slotOf(*this) : nullptr;
    // A stale handle reads 0, which looks the same as a tween that has not advanced; isActive
    // tells them apart.
    return s ? static_cast<float>(s->elapsed) : 0.0f;
}

}  // namespace engine
