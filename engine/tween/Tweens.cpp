/*
 * Turns a goal and a duration for a scene object's position, scale or rotation into one tween. A
 * TweenAccess tells the runner how to read and write the value: whole vectors and quaternions pair
 * a getter with a setter through memberAccess, while single coordinates use AxisAccess, which
 * works on one component of the vector. The goal is converted to a TweenValue to match, and start
 * hands both to the TweenRunner of the object's own engine, which returns the handle. Jumps have
 * their own entry into the runner.
 */
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// The cast is unchecked. It holds because these accessors are handed on only by functions that
// take a SceneObject as the target.
SceneObject& asObject(Tracked& t) { return static_cast<SceneObject&>(t); }

// Returns a reference into v, so assigning to it changes the caller's vector; an index other than
// 0 or 1 means z.
float& axis(Vec3& v, int index) { return index == 0 ? v.x : index == 1 ? v.y : v.z; }

// One coordinate of a Vec3 property, keeping the other two as they are at each write.
template <Vec3 (SceneObject::*Get)() const, void (SceneObject::*Set)(Vec3), int Axis>
struct AxisAccess {
    static TweenValue read(Tracked& t) {
        Vec3 v = (asObject(t).*Get)();
        return toTweenValue(axis(v, Axis));
    }
    static void write(Tracked& t, const TweenValue& value) {
        SceneObject& o = asObject(t);
        // Read afresh at each write, so tweens of different axes can share an object. With the
        // object at (1, 2, 3), a Y tween writing 5 sets (1, 5, 3), and a later X write keeps that
        // 5.
        Vec3 v = (o.*Get)();
        axis(v, Axis) = value.c[0];
        (o.*Set)(v);
    }
    static TweenAccess access() { return {&read, &write, TweenValueKind::Float}; }
};

template <int Axis>
using WorldAxis = AxisAccess<&SceneObject::worldPosition, &SceneObject::setWorldPosition, Axis>;
template <int Axis>
using LocalAxis = AxisAccess<&SceneObject::localPosition, &SceneObject::setLocalPosition, Axis>;
template <int Axis>
using ScaleAxis = AxisAccess<&SceneObject::localScale, &SceneObject::setLocalScale, Axis>;

Tween start(SceneObject& o, const TweenAccess& access, TweenValue to, float duration) {
    return TweenRunner::of(o.engine()).start(o, access, to, duration);
}

TweenAccess worldPosition() { return memberAccess<&SceneObject::worldPosition, &SceneObject::setWorldPosition>(); }
TweenAccess localPosition() { return memberAccess<&SceneObject::localPosition, &SceneObject::setLocalPosition>(); }
TweenAccess localScale() { return memberAccess<&SceneObject::localScale, &SceneObject::setLocalScale>(); }
TweenAccess worldRotation() { return memberAccess<&SceneObject::worldRotation, &SceneObject::setWorldRotation>(); }
TweenAccess localRotation() { return memberAccess<&SceneObject::localRotation, &SceneObject::setLocalRotation>(); }

}  // namespace

Tween tweenPosition(SceneObject& o, Vec3 to, float d) { return start(o, worldPosition(), toTweenValue(to), d); }
Tween tweenPositionX(SceneObject& o, float to, float d) { return start(o, WorldAxis<0>::access(), toTweenValue(to), d); }
Tween tweenPositionY(SceneObject& o, float to, float d) { return start(o, WorldAxis<1>::access(), toTweenValue(to), d); }
Tween tweenPositionZ(SceneObject& o, float to, float d) { return start(o, WorldAxis<2>::access(), toTweenValue(to), d); }
Tween tweenLocalPosition(SceneObject& o, Vec3 to, float d) { return start(o, localPosition(), toTweenValue(to), d); }
Tween tweenLocalPositionX(SceneObject& o, float to, float d) {
    return start(o, LocalAxis<0>::access(), toTweenValue(to), d);
}
Tween tweenLocalPositionY(SceneObject& o, float to, float d) {
    return start(o, LocalAxis<1>::access(), toTweenValue(to), d);
}
Tween tweenLocalPositionZ(SceneObject& o, float to, float d) {
    return start(o, LocalAxis<2>::access(), toTweenValue(to), d);
}
// The goal stays a Vec3 here, since startJump takes it unconverted along with the hop height and
// count.
Tween jumpLocalPosition(SceneObject& o, Vec3 to, float jumpPower, int jumpCount, float d) {
    return TweenRunner::of(o.engine()).startJump(o, localPosition(), to, jumpPower, jumpCount, d);
}

Tween tweenScale(SceneObject& o, Vec3 to, float d) { return start(o, localScale(), toTweenValue(to), d); }
Tween tweenScale(SceneObject& o, float uniform, float d) { return tweenScale(o, Vec3{uniform, uniform, uniform}, d); }
Tween tweenScaleX(SceneObject& o, float to, float d) { return start(o, ScaleAxis<0>::access(), toTweenValue(to), d); }
Tween tweenScaleY(SceneObject& o, float to, float d) { return start(o, ScaleAxis<1>::access(), toTweenValue(to), d); }
Tween tweenScaleZ(SceneObject& o, float to, float d) { return start(o, ScaleAxis<2>::access(), toTweenValue(to), d); }

// The angles become an orientation before the tween starts, so they give no amount of turning: 360
// about one axis is the same goal as 0.
Tween tweenRotation(SceneObject& o, Vec3 euler, float d) { return tweenRotation(o, Quat::fromEuler(euler), d); }
Tween tweenRotation(SceneObject& o, const Quat& to, float d) { return start(o, worldRotation(), toTweenValue(to), d); }
Tween tweenLocalRotation(SceneObject& o, Vec3 euler, float d) {
    return tweenLocalRotation(o, Quat::fromEuler(euler), d);
}
Tween tweenLocalRotation(SceneObject& o, const Quat& to, float d) {
    return start(o, localRotation(), toTweenValue(to), d);
}

}  // namespace engine
