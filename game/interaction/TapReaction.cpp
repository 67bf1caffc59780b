/*
 * Plays a sound on a press and runs a damped sine rotation from frameStep. onPress only rewinds
 * the clock; the rest angle is stored once by onStart, so pressing in mid-swing cannot shift it.
 */
#include "game/interaction/TapReaction.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "game/core/SoundManager.h"

namespace playhouse {

void TapReaction::reflect(engine::ClassBuilder<TapReaction>& c) {
    c.field("sound", &TapReaction::sound)
        .field("wiggleAngle", &TapReaction::wiggleAngle)
        .field("wiggleDuration", &TapReaction::wiggleDuration)
        .field("wiggleSwings", &TapReaction::wiggleSwings);
}

void TapReaction::onStart() { restAngle_ = sceneObject().localEulerAngles().z; }

void TapReaction::onPress() {
    if (sound && SoundManager::instance) SoundManager::instance->PlayEffect(sound);
    elapsed_ = 0;
    // A duration of zero or less gives the sound alone and keeps frameStep from dividing by it.
    wiggling_ = wiggleDuration > 0;
}

void TapReaction::frameStep() {
    if (!wiggling_) return;
    elapsed_ += engine().time().deltaTime;
    engine::Vec3 euler = sceneObject().localEulerAngles();
    float t = elapsed_ / wiggleDuration;
    if (t >= 1) {
        wiggling_ = false;
        euler.z = restAngle_;
    } else {
        float swing = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(wiggleSwings) * t);
        // With 7 degrees, 0.6 s and 3 swings, t = 1/12 (0.05 s) gives 7 * 11/12, about 6.4
        // degrees, and t = 0.25 gives -5.25.
        euler.z = restAngle_ + wiggleAngle * swing * (1 - t);
    }
    sceneObject().setLocalEulerAngles(euler);
}

PLAYHOUSE_REGISTER_COMPONENT(TapReaction)

}  // namespace playhouse
