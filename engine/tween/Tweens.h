#pragma once
// Starting and controlling tweens of scene objects and components.
//
// Every function starts one tween with the default ease (OutQuad), once, in scaled time, and
// returns its handle for further settings (see Tween.h). Durations are seconds; positions are
// world units; rotations are Euler angles in degrees (or quaternions) and always turn the
// shortest way. The start value is read when the tween starts (after its delay).
//
// Other modules add tweens of their own values in one line each, for example:
//   inline Tween tweenColor(SpriteRenderer& s, Color to, float d) {
//       return tweenMember<&SpriteRenderer::color, &SpriteRenderer::setColor>(s, to, d);
//   }
//   inline Tween tweenVolume(AudioSource& a, float to, float d) { return tweenField<&AudioSource::volume>(a, to, d); }

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// ---- position ----
Tween tweenPosition(SceneObject& object, Vec3 to, float duration);  // world position
Tween tweenPositionX(SceneObject& object, float to, float duration);
Tween tweenPositionY(SceneObject& object, float to, float duration);
Tween tweenPositionZ(SceneObject& object, float to, float duration);
Tween tweenLocalPosition(SceneObject& object, Vec3 to, float duration);
Tween tweenLocalPositionX(SceneObject& object, float to, float duration);
Tween tweenLocalPositionY(SceneObject& object, float to, float duration);
Tween tweenLocalPositionZ(SceneObject& object, float to, float duration);
// Moves the local position to `to` in `jumpCount` hops, each rising `jumpPower` world units
// above the straight line (the tween's ease applies to the whole jump).
Tween jumpLocalPosition(SceneObject& object, Vec3 to, float jumpPower, int jumpCount, float duration);

// ---- scale (local) ----
Tween tweenScale(SceneObject& object, Vec3 to, float duration);
Tween tweenScale(SceneObject& object, float uniform, float duration);  // all three axes
Tween tweenScaleX(SceneObject& object, float to, float duration);
Tween tweenScaleY(SceneObject& object, float to, float duration);
Tween tweenScaleZ(SceneObject& object, float to, float duration);

// ---- rotation (shortest way) ----
Tween tweenRotation(SceneObject& object, Vec3 eulerDegrees, float duration);  // world rotation
Tween tweenRotation(SceneObject& object, const Quat& to, float duration);
Tween tweenLocalRotation(SceneObject& object, Vec3 eulerDegrees, float duration);
Tween tweenLocalRotation(SceneObject& object, const Quat& to, float duration);

// ---- any value of a scene object or component ----
// Through a getter and a setter of the target's class.
template <auto Getter, auto Setter, class T>
Tween tweenMember(T& target, typename detail::MemberGetter<decltype(Getter)>::Value to, float duration) {
    return TweenRunner::of(target.engine()).start(target, memberAccess<Getter, Setter>(), toTweenValue(to), duration);
}
// Through a public field of the target's class.
template <auto Field, class T>
Tween tweenField(T& target, typename detail::FieldPointer<decltype(Field)>::Value to, float duration) {
    return TweenRunner::of(target.engine()).start(target, fieldAccess<Field>(), toTweenValue(to), duration);
}

// ---- control by target (a scene object or a component; T has engine()) ----
// Stops every tween of `target` (not those of its components or children); with `complete`
// each first jumps to its end value and runs its completion. Returns how many were stopped.
template <class T>
int killTweens(T& target, bool complete = false) {
    return TweenRunner::of(target.engine()).kill(target, complete);
}
template <class T>
int pauseTweens(T& target) {
    return TweenRunner::of(target.engine()).pause(target);
}
template <class T>
int resumeTweens(T& target) {
    return TweenRunner::of(target.engine()).resume(target);
}
// Number of active (running or paused) tweens of `target`.
template <class T>
int tweenCount(T& target) {
    return TweenRunner::of(target.engine()).countOf(target);
}

}  // namespace engine
