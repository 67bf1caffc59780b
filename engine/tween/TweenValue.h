#pragma once
// The values a tween can animate (float, Vec3, Color, Quat), held in one small type-free box,
// and the pair of plain functions that read and write such a value on a target.
//
// Modules add tweens of their own values without writing any bookkeeping: see tweenMember
// and tweenField in engine/tween/Tweens.h.

#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

enum class TweenValueKind : unsigned char { Float, Vec3, Color, Quat };

// Up to four floats: x for Float; x, y, z for Vec3; r, g, b, a for Color; x, y, z, w for Quat.
struct TweenValue {
    float c[4] = {0, 0, 0, 0};
};

template <class V>
inline constexpr bool isTweenable = std::is_same_v<V, float> || std::is_same_v<V, Vec3> ||
                                    std::is_same_v<V, Color> || std::is_same_v<V, Quat>;

template <class V>
constexpr TweenValueKind tweenValueKind() {
    static_assert(isTweenable<V>, "tweens animate float, Vec3, Color or Quat values");
    if constexpr (std::is_same_v<V, float>) return TweenValueKind::Float;
    else if constexpr (std::is_same_v<V, Vec3>) return TweenValueKind::Vec3;
    else if constexpr (std::is_same_v<V, Color>) return TweenValueKind::Color;
    else return TweenValueKind::Quat;
}

inline TweenValue toTweenValue(float v) { return {{v, 0, 0, 0}}; }
inline TweenValue toTweenValue(Vec3 v) { return {{v.x, v.y, v.z, 0}}; }
inline TweenValue toTweenValue(Color v) { return {{v.r, v.g, v.b, v.a}}; }
inline TweenValue toTweenValue(const Quat& v) { return {{v.x, v.y, v.z, v.w}}; }

template <class V>
V fromTweenValue(const TweenValue& v) {
    if constexpr (std::is_same_v<V, float>) return v.c[0];
    else if constexpr (std::is_same_v<V, Vec3>) return {v.c[0], v.c[1], v.c[2]};
    else if constexpr (std::is_same_v<V, Color>) return {v.c[0], v.c[1], v.c[2], v.c[3]};
    else return Quat{v.c[0], v.c[1], v.c[2], v.c[3]};
}

// How a tween reaches its target's value. The functions receive the tween's target (a scene
// object or a component) and must not keep it.
struct TweenAccess {
    TweenValue (*read)(Tracked& target) = nullptr;
    void (*write)(Tracked& target, const TweenValue& value) = nullptr;
    TweenValueKind kind = TweenValueKind::Float;
};

namespace detail {

template <class F>
struct MemberGetter;
template <class T, class R>
struct MemberGetter<R (T::*)() const> {
    using Target = T;
    using Value = std::remove_cvref_t<R>;
};
template <class T, class R>
struct MemberGetter<R (T::*)()> {
    using Target = T;
    using Value = std::remove_cvref_t<R>;
};

template <class T, class V, auto Getter, auto Setter>
struct MemberAccess {
    static TweenValue read(Tracked& t) { return toTweenValue((static_cast<T&>(t).*Getter)()); }
    static void write(Tracked& t, const TweenValue& v) { (static_cast<T&>(t).*Setter)(fromTweenValue<V>(v)); }
};

template <class F>
struct FieldPointer;
template <class T, class V>
struct FieldPointer<V T::*> {
    using Target = T;
    using Value = V;
};

template <class T, class V, auto Field>
struct FieldAccess {
    static TweenValue read(Tracked& t) { return toTweenValue(static_cast<T&>(t).*Field); }
    static void write(Tracked& t, const TweenValue& v) { static_cast<T&>(t).*Field = fromTweenValue<V>(v); }
};

}  // namespace detail

// Access through a getter and a setter of T: memberAccess<&Image::fillAmount, &Image::setFillAmount>().
template <auto Getter, auto Setter>
TweenAccess memberAccess() {
    using G = detail::MemberGetter<decltype(Getter)>;
    using A = detail::MemberAccess<typename G::Target, typename G::Value, Getter, Setter>;
    return {&A::read, &A::write, tweenValueKind<typename G::Value>()};
}

// Access to a public field of T: fieldAccess<&AudioSource::volume>().
template <auto Field>
TweenAccess fieldAccess() {
    using P = detail::FieldPointer<decltype(Field)>;
    using A = detail::FieldAccess<typename P::Target, typename P::Value, Field>;
    return {&A::read, &A::write, tweenValueKind<typename P::Value>()};
}

}  // namespace engine
