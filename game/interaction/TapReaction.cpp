#include "game/interaction/TapReaction.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/core/ItemMover.h"
#include "game/core/SoundManager.h"
#include "game/interaction/Interactable.h"

namespace playhouse {

void TapReaction::reflect(engine::ClassBuilder<TapReaction>& c) {
    c.field("sound", &TapReaction::sound)
        .field("sounds", &TapReaction::sounds)
        .field("motion", &TapReaction::motion)
        .field("wiggleAngle", &TapReaction::wiggleAngle)
        .field("squashShare", &TapReaction::squashShare)
        .field("hopHeight", &TapReaction::hopHeight)
        .field("wiggleDuration", &TapReaction::wiggleDuration)
        .field("wiggleSwings", &TapReaction::wiggleSwings)
        .method("Settle", &TapReaction::Settle);
}

bool TapReaction::carried() const {
    const Interactable* thing = sceneObject().getComponent<Interactable>();
    return thing && thing->isAllowToDrag;
}

void TapReaction::onPress() {
    endMotion();
    pressedAt_ = engine().input().pointerPosition();
}

void TapReaction::onRelease() {
    engine::Vec3 d = engine().input().pointerPosition() - pressedAt_;
    if (std::hypot(d.x, d.y) > kTapSlop) return;  // a drag or a swipe, not a tap
    const bool carriedNow = carried();
    // Something else was taken up by this press (it is let go 0.05 s after the lift).
    if (!carriedNow && ItemMover::selectedItem) return;
    playSound();
    delay_ = carriedNow ? kAfterDrop : 0;
    startMotion();
}

void TapReaction::playSound() {
    const AudioClipRef* chosen = sound ? &sound : nullptr;
    if (!sounds.empty()) {
        // Never the same sound twice in a row: one of the others when there are others.
        int count = static_cast<int>(sounds.size());
        int i = engine::Platform::random().range(0, count);
        if (count > 1 && i == lastIndex_) i = (i + 1 + engine::Platform::random().range(0, count - 1)) % count;
        lastIndex_ = i;
        chosen = &sounds[static_cast<size_t>(i)];
    }
    if (!chosen || !*chosen) return;
    lastSound_ = chosen->get();
    if (SoundManager::instance) SoundManager::instance->PlayEffect(*chosen);
}

void TapReaction::startMotion() {
    if (wiggleDuration <= 0) return;
    if (motion != "wiggle" && motion != "squash" && motion != "hop") {
        engine::Log::warning(sceneObject().path() + ": TapReaction has no motion \"" + motion + "\"");
        motion = "wiggle";
    }
    elapsed_ = 0;
    moving_ = true;
    // The rest is taken when the motion begins (after a carried object's drop), in frameStep.
    restEuler_ = sceneObject().localEulerAngles();
    restScale_ = sceneObject().localScale();
    restPosition_ = sceneObject().localPosition();
}

void TapReaction::endMotion() {
    if (!moving_) return;
    moving_ = false;
    if (delay_ > 0) return;  // it had not begun: nothing was moved
    if (motion == "wiggle") sceneObject().setLocalEulerAngles(restEuler_);
    else if (motion == "squash") sceneObject().setLocalScale(restScale_);
    else sceneObject().setLocalPosition(restPosition_);
}

void TapReaction::frameStep() {
    if (!moving_) return;
    float dt = engine().time().deltaTime;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        delay_ = 0;
        startMotion();  // the drop has put the object back: this is its rest
    }
    elapsed_ += dt;
    float t = elapsed_ / wiggleDuration;
    if (t >= 1) {
        endMotion();
        return;
    }
    const float fade = 1 - t;
    const float swing = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(wiggleSwings) * t) * fade;
    if (motion == "wiggle") {
        engine::Vec3 euler = restEuler_;
        euler.z += wiggleAngle * swing;
        sceneObject().setLocalEulerAngles(euler);
    } else if (motion == "squash") {
        sceneObject().setLocalScale(
            {restScale_.x * (1 - squashShare * swing), restScale_.y * (1 + squashShare * swing), restScale_.z});
    } else {
        engine::Vec3 p = restPosition_;
        p.y += hopHeight * 4 * t * (1 - t);
        sceneObject().setLocalPosition(p);
    }
}

PLAYHOUSE_REGISTER_COMPONENT(TapReaction)

}  // namespace playhouse
