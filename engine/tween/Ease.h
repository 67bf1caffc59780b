#pragma once
// Easing curves: pure functions that map the normalised time of a tween (0 at its start, 1 at
// its end) to the fraction of the way from the start value to the end value. Every curve gives
// exactly 0 at 0 and exactly 1 at 1; Back and Elastic curves leave [0, 1] in between.

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease a tween gets when none is asked for.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The overshoot of the Back curves when none is asked for (about 10% past the end value).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Shape parameters of a curve.
//  - overshootOrAmplitude: for Back, how far the curve overshoots; for Elastic, the amplitude
//    of the swing (values below 1 count as 1, the smallest swing that still reaches the end).
//  - period: for Elastic, the length of one swing in seconds of the tween's own duration;
//    0 means 0.3 × duration (0.45 × duration for InOutElastic).
struct EaseShape {
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = 0;
};

// The eased fraction at normalised time `t` (clamped to [0, 1]) of a tween lasting
// `durationSeconds` (only the Elastic curves use the duration, to scale their period).
float evaluateEase(Ease ease, float t, float durationSeconds = 1, EaseShape shape = {});

// The name of a curve ("OutQuad"), and the curve of a name; false for an unknown name.
const char* easeName(Ease ease);
bool easeFromName(const char* name, Ease& out);

}  // namespace engine
