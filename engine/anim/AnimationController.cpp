/*
 * Plays one clip at a time on a scene object and its children. Enabling captures the values the
 * clips will change, registers with the AnimationSystem and enters the default state; advance then
 * moves the time, writes the pose and calls the events passed, in that order. Entering a state
 * puts back the captured values that the new clip does not animate, so nothing lingers from the
 * previous one. An event may switch the state or destroy the controller, so stateSerial_ and the
 * result of fireEvents tell the code when to stop.
 */
#include "engine/anim/AnimationController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
constexpr long kMaxLoopsPerFrame = 64;
}  // namespace

void AnimationController::reflect(ClassBuilder<AnimationController>& c) {
    c.field("clips", &AnimationController::clips_);
    c.field("defaultState", &AnimationController::defaultState_);
    c.field("speed", &AnimationController::speed);
    c.field("unscaledTime", &AnimationController::unscaledTime);
}
PLAYHOUSE_REGISTER_COMPONENT(AnimationController)

namespace {

// Times closer than this count as equal: frame times summed up are not exact in binary.
constexpr double kTimeEpsilon = 1e-5;

// Path and channel must both match, so a clip that moves x and y of a child does not count as
// animating its z.
bool animates(const AnimationClip& clip, const std::string& path, AnimChannel channel) {
    for (const FloatCurve& c : clip.curves())
        if (c.channel == channel && c.path == path) return true;
    return false;
}
bool animatesSprite(const AnimationClip& clip, const std::string& path) {
    for (const SpriteCurve& c : clip.spriteCurves())
        if (c.path == path) return true;
    return false;
}
bool animatesActive(const AnimationClip& clip, const std::string& path) {
    for (const ActiveCurve& c : clip.activeCurves())
        if (c.path == path) return true;
    return false;
}

}  // namespace

void AnimationController::setClips(std::vector<std::shared_ptr<const AnimationClip>> clips) {
    clips_ = std::move(clips);
    std::erase(clips_, nullptr);
    // Adds the values that the new clips animate and the old ones did not. Before the first
    // capture this is left to onEnabled or reset.
    if (captured_) captureInitialValues();
    if (current_) {
        bool stillListed = false;
        // Replacing the list may have freed the current clip, so its address is compared but never
        // followed. A clip of the same name that is another object counts as gone.
        for (const auto& c : clips_) stillListed = stillListed || c.get() == current_;
        if (!stillListed) enterState(defaultClip());
    }
}

const AnimationClip* AnimationController::findClip(const std::string& name) const {
    // When two clips share a name, the first in the list wins.
    for (const auto& c : clips_)
        if (c && c->name() == name) return c.get();
    return nullptr;
}

const AnimationClip* AnimationController::defaultClip() const {
    // A default state that matches no clip falls back to the first clip in the list.
    if (!defaultState_.empty())
        if (const AnimationClip* c = findClip(defaultState_)) return c;
    for (const auto& c : clips_)
        if (c) return c.get();
    return nullptr;
}

const std::string& AnimationController::currentState() const {
    static const std::string none;
    return current_ ? current_->name() : none;
}

SceneObject* AnimationController::target(const std::string& path) {
    if (path.empty()) return &sceneObject();
    Ref<SceneObject>& slot = targets_[path];
    // An empty slot is searched again on each call, so a child that appears later is picked up.
    // The warning comes once per path; the "path:" prefix keeps it apart from the other kinds in
    // warned_.
    if (!slot) slot.reset(sceneObject().find(path));
    if (!slot && warned_.insert("path:" + path).second)
        Log::warning("AnimationController on \"" + sceneObject().path() + "\": no object \"" + path + "\" to animate");
    return slot.get();
}

void AnimationController::captureInitialValues() {
    // Each value once, from the first clip that animates it; values already taken are kept.
    auto hasChannel_ = [this](const std::string& p, AnimChannel ch) {
        for (const auto& v : initialChannels_)
            if (v.path == p && v.channel == ch) return true;
        return false;
    };
    auto hasSprite_ = [this](const std::string& p) {
        for (const auto& v : initialSprites_)
            if (v.path == p) return true;
        return false;
    };
    auto hasActive_ = [this](const std::string& p) {
        for (const auto& v : initialActives_)
            if (v.path == p) return true;
        return false;
    };
    for (const auto& clip : clips_) {
        if (!clip) continue;
        for (const FloatCurve& c : clip->curves()) {
            // Values already held must not be read again: by a later call the object may be in the
            // middle of an animation, and that pose would be taken for its original one.
            if (hasChannel_(c.path, c.channel)) continue;
            SceneObject* o = target(c.path);
            if (!o) continue;
            if (!hasChannel(*o, c.channel)) {
                if (warned_.insert("renderer:" + c.path).second)
                    Log::warning("AnimationController on \"" + sceneObject().path() + "\": clip \"" + clip->name() +
                                 "\" animates the colour of \"" + (c.path.empty() ? sceneObject().name() : c.path) +
                                 "\", which has no renderer");
                continue;
            }
            initialChannels_.push_back({c.path, c.channel, readChannel(*o, c.channel)});
        }
        for (const SpriteCurve& c : clip->spriteCurves()) {
            if (hasSprite_(c.path)) continue;
            SceneObject* o = target(c.path);
            if (!o) continue;
            if (!hasSpriteTarget(*o)) {
                if (warned_.insert("sprite:" + c.path).second)
                    Log::warning("AnimationController on \"" + sceneObject().path() + "\": clip \"" + clip->name() +
                                 "\" animates the sprite of \"" + (c.path.empty() ? sceneObject().name() : c.path) +
                                 "\", which has no sprite renderer or mesh sprite");
                continue;
            }
            initialSprites_.push_back({c.path, readSprite(*o)});
        }
        for (const ActiveCurve& c : clip->activeCurves()) {
            if (hasActive_(c.path)) continue;
            if (SceneObject* o = target(c.path)) initialActives_.push_back({c.path, o->activeSelf()});
        }
    }
    captured_ = true;
}

// Puts captured values back, except those that `except` animates, since its first pose overwrites
// them anyway; null restores everything. If the last clip moved x and y and the next moves x, only
// y is written here.
void AnimationController::restoreInitialValues(const AnimationClip* except) {
    for (const auto& v : initialChannels_)
        if (!except || !animates(*except, v.path, v.channel))
            if (SceneObject* o = target(v.path)) writeChannel(*o, v.channel, v.value);
    for (const auto& v : initialSprites_)
        if (!except || !animatesSprite(*except, v.path))
            if (SceneObject* o = target(v.path)) writeSprite(*o, v.sprite);
    for (const auto& v : initialActives_)
        if (!except || !animatesActive(*except, v.path))
            if (SceneObject* o = target(v.path)) o->setActive(v.active);
}

void AnimationController::enterState(const AnimationClip* clip) {
    current_ = clip;
    time_ = 0;
    // Below any event time, so that an event at 0 still counts as not yet called.
    eventsDoneUntil_ = -1;
    finished_ = false;
    finalPoseWritten_ = false;
    // advance adds no time during this frame, so a new state shows its pose at time 0 first.
    startFrame_ = engine().time().frameCount;
    // Changes even when the same clip restarts, which a comparison of current_ would miss.
    ++stateSerial_;
    if (captured_ && clip) restoreInitialValues(clip);
}

void AnimationController::play(const std::string& name) {
    if (!isActiveAndEnabled()) return;
    // Asking for the current state again does nothing, even after it has finished; playFromStart
    // restarts it.
    if (current_ && current_->name() == name) return;
    playFromStart(name);
}

void AnimationController::playFromStart(const std::string& name) {
    if (!isActiveAndEnabled()) return;
    const AnimationClip* clip = findClip(name);
    // An unknown name leaves the current state running.
    if (!clip) {
        if (warned_.insert("state:" + name).second)
            Log::warning("AnimationController on \"" + sceneObject().path() + "\": no state \"" + name + "\"");
        return;
    }
    enterState(clip);
}

void AnimationController::reset() {
    if (!captured_) captureInitialValues();
    // Restores everything first, because enterState skips the values that the default clip
    // animates.
    restoreInitialValues(nullptr);
    enterState(defaultClip());
}

void AnimationController::onCreated() {
    // Clips that failed to load were reported by the loader; the list keeps only real ones.
    std::erase(clips_, nullptr);
}

void AnimationController::onEnabled() {
    // Captured before the first state is entered and kept when the controller is disabled and
    // enabled again, since the object may by then hold an animated pose.
    if (!captured_) captureInitialValues();
    engine().system<AnimationSystem>().add(*this);
    enterState(defaultClip());
}

void AnimationController::onDisabled() {
    if (AnimationSystem* system = engine().systemIfCreated<AnimationSystem>()) system->remove(*this);
}

void AnimationController::applyPose() {
    // Needs a current clip; advance checks that before calling.
    const AnimationClip& clip = *current_;
    const float t = static_cast<float>(time_);
    for (const FloatCurve& c : clip.curves())
        if (SceneObject* o = target(c.path)) writeChannel(*o, c.channel, c.sample(t));
    for (const SpriteCurve& c : clip.spriteCurves())
        if (SceneObject* o = target(c.path)) writeSprite(*o, c.sample(t));
    for (const ActiveCurve& c : clip.activeCurves())
        if (SceneObject* o = target(c.path)) o->setActive(c.sample(t));
}

bool AnimationController::fireEvents(double from, double to) {
    // Local copies, because a called method may change the members. A false result means the
    // caller must not touch this object again, as it may no longer exist.
    const AnimationClip* clip = current_;
    unsigned serial = stateSerial_;
    Ref<Component> self(this);
    for (const AnimationEvent& e : clip->events()) {
        // Takes events after `from` up to and including `to`. With 0.5 and 1.0, an event at 0.5
        // was called before and is skipped, while one at 1.0 is called now.
        if (e.time <= from + kTimeEpsilon || e.time > to + kTimeEpsilon) continue;
        // Set before the call: if the method enters another state, enterState resets this to -1,
        // and a later assignment would overwrite that.
        eventsDoneUntil_ = e.time;
        bool anyHasIt = false;
        for (const auto& c : sceneObject().components())
            anyHasIt = anyHasIt || (c->isAlive() && c->classInfo() && c->classInfo()->findMethod(e.method));
        if (!anyHasIt) {
            if (warned_.insert("method:" + e.method).second)
                Log::error("animation \"" + clip->name() + "\" on \"" + sceneObject().path() + "\": no component has the method \"" +
                           e.method + "\"");
            continue;
        }
        Reflection::callOnObject(sceneObject(), e.method, e.argument);
        // The event may have destroyed or disabled us, or played another state.
        if (!self || !isActiveAndEnabled() || serial != stateSerial_) return false;
    }
    eventsDoneUntil_ = to;
    return true;
}

void AnimationController::advance(float seconds) {
    if (!current_) return;
    // A finished clip stops writing, so other code can move the object until a state is entered.
    if (finished_ && finalPoseWritten_) return;
    const AnimationClip& clip = *current_;
    const double length = clip.length();
    const bool advancing = startFrame_ != engine().time().frameCount;
    double next = time_ + (advancing ? static_cast<double>(seconds) * speed : 0);
    // A negative speed runs the clip backwards, but no further than its start.
    if (next < 0) next = 0;

    // A looping clip of length 0 is handled here as well, which keeps the division by length
    // further down valid.
    if (!clip.loop() || length <= 0) {
        // With a length of 2, a time of 1.999995 already counts as the end and is set to exactly
        // 2.
        if (next >= length - kTimeEpsilon) {
            next = length;
            finished_ = true;
        }
        time_ = next;
        applyPose();
        // Must come before the events: one of them may enter a new state, and setting the flag
        // afterwards would stop that state too.
        if (finished_) finalPoseWritten_ = true;
        fireEvents(eventsDoneUntil_, time_);
        return;
    }

    // A looping clip: call the rest of this loop's events, then those of the next loops.
    if (next < length - kTimeEpsilon) {
        time_ = next;
        applyPose();
        fireEvents(eventsDoneUntil_, time_);
        return;
    }
    // A very short clip may pass many loops in one frame: the events of at most
    // kMaxLoopsPerFrame of them are called, and the count never leaves long's range.
    const double whole = std::floor((next + kTimeEpsilon) / length);
    // The limit is tested before the cast. With length 2 and next 5, whole is 2 and wrapped is 1:
    // the rest of the first loop, one full loop and the events up to 1 are called.
    long loops = whole < kMaxLoopsPerFrame ? static_cast<long>(whole) : kMaxLoopsPerFrame;
    // A time just short of the end counts as a whole loop, which makes the difference slightly
    // negative; max turns it into 0.
    double wrapped = whole < kMaxLoopsPerFrame ? std::max(0.0, next - whole * length) : std::fmod(next, length);
    // The pose is written before the events, so the methods see the new one and their own changes
    // are not overwritten by it.
    time_ = wrapped;
    applyPose();
    unsigned serial = stateSerial_;
    if (!fireEvents(eventsDoneUntil_, length)) return;
    for (long i = 1; i < loops && serial == stateSerial_; ++i)
        if (!fireEvents(-1, length)) return;
    // Starting from -1 lets an event at time 0 fire again in the new loop. `wrapped` is used
    // because a method may have changed time_.
    fireEvents(-1, wrapped);
}

}  // namespace engine
