/*
 * Computes the easing curves and translates between curves and their names. evaluateEase settles
 * the two ends itself and then picks one formula by curve, so the helpers only have to be right
 * strictly between 0 and 1. In and Out variants mirror each other, and InOut variants join two
 * half-size curves at (0.5, 0.5). Nothing here keeps state between calls; the name lookups scan
 * one constant table.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2 * kPi;

// Plain repeated multiplication, which is enough for the small whole exponents used here; n = 0
// gives 1.
float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float inPower(float t, int n) { return power(t, n); }
float outPower(float t, int n) { return 1 - power(1 - t, n); }
// Both halves give 0.5 at t = 0.5, so the curve has no step there. For n = 2, t = 0.25 gives 2 *
// 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float inOutPower(float t, int n) {
    return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1 - power(2 - 2 * t, n) / 2;
}

float outBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float inBounce(float t) { return 1 - outBounce(1 - t); }

// The phase shift that makes an elastic swing start at 0 (and end at 1).
float elasticShift(float& amplitude, float period) {
    // Written back through the reference, because the caller scales its swing by the same
    // amplitude. Below 1, asin(1 / amplitude) has no real result; at 1 it is a quarter turn, hence
    // period / 4.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}
// t in (0, 1); period in seconds of a tween lasting `duration`.
float inElastic(float t, float duration, float amplitude, float period) {
    float s = elasticShift(amplitude, period);
    float u = t - 1;
    return -(amplitude * std::pow(2.0f, 10 * u) * std::sin((u * duration - s) * kTwoPi / period));
}
// At t = 0 the sine is -1 / amplitude, which cancels the + 1 and gives 0. The power of two then
// damps the swing around 1.
float outElastic(float t, float duration, float amplitude, float period) {
    float s = elasticShift(amplitude, period);
    return amplitude * std::pow(2.0f, -10 * t) * std::sin((t * duration - s) * kTwoPi / period) + 1;
}

// Negative while t < s / (s + 1), which is about 0.63 for s = 1.70158; that is the pull back
// before the move.
float inBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float outBack(float t, float s) {
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

struct NamedEase {
    Ease ease;
    const char* name;
};
// Serves both lookups, so a new curve needs a row here, or easeName calls it "Linear" and
// easeFromName rejects it.
constexpr NamedEase kNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},       {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},     {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},     {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},       {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},       {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},   {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

float evaluateEase(Ease ease, float t, float durationSeconds, EaseShape shape) {
    // The ends are exact for every curve, so a finished tween lands exactly on its end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const float s = shape.overshootOrAmplitude;
    // The default periods are fractions of d, and the elastic formulas divide by the period, so d
    // must not be 0.
    const float d = durationSeconds > 0 ? durationSeconds : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return inPower(t, 2);
        case Ease::OutQuad: return outPower(t, 2);
        case Ease::InOutQuad: return inOutPower(t, 2);
        case Ease::InCubic: return inPower(t, 3);
        case Ease::OutCubic: return outPower(t, 3);
        case Ease::InOutCubic: return inOutPower(t, 3);
        case Ease::InQuart: return inPower(t, 4);
        case Ease::OutQuart: return outPower(t, 4);
        case Ease::InOutQuart: return inOutPower(t, 4);
        case Ease::InQuint: return inPower(t, 5);
        case Ease::OutQuint: return outPower(t, 5);
        case Ease::InOutQuint: return inOutPower(t, 5);
        // Close to t = 0 this is still about 0.001, not 0; the early return above supplies the
        // exact start.
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : 1 - std::pow(2.0f, 10 - 20 * t) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
        case Ease::InBack: return inBack(t, s);
        case Ease::OutBack: return outBack(t, s);
        case Ease::InOutBack: {
            // Halving the curve's height would halve its overshoot too, so s is enlarged first:
            // 1.70158 becomes about 2.59, which overshoots by about 20%, or 10% once halved.
            float s2 = s * 1.525f;
            return t < 0.5f ? inBack(2 * t, s2) / 2 : 0.5f + outBack(2 * t - 1, s2) / 2;
        }
        case Ease::InElastic:
            return inElastic(t, d, s, shape.period > 0 ? shape.period : 0.3f * d);
        case Ease::OutElastic:
            return outElastic(t, d, s, shape.period > 0 ? shape.period : 0.3f * d);
        case Ease::InOutElastic: {
            // Each half is a full elastic curve over half the duration.
            float p = shape.period > 0 ? shape.period : 0.45f * d;
            return t < 0.5f ? inElastic(2 * t, d / 2, s, p) / 2 : 0.5f + outElastic(2 * t - 1, d / 2, s, p) / 2;
        }
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? inBounce(2 * t) / 2 : 0.5f + outBounce(2 * t - 1) / 2;
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

const char* easeName(Ease ease) {
    for (const NamedEase& n : kNames)
        if (n.ease == ease) return n.name;
    return "Linear";
}

// The comparison is case-sensitive, and out keeps its old value when the name is null or unknown.
bool easeFromName(const char* name, Ease& out) {
    if (!name) return false;
    for (const NamedEase& n : kNames) {
        if (std::strcmp(n.name, name) == 0) {
            out = n.ease;
            return true;
        }
    }
    return false;
}

}  // namespace engine
