#pragma once
// A tween of an audio source's volume for the tween runner (engine/tween).

#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

// Tweens the source's volume (0..1) to `to` over `seconds`, with the tween runner's defaults
// (OutQuad, once, scaled time: a fade started while the time scale is 0 waits, unless the
// returned tween is set independent of the time scale). Each frame's value applies at once to
// what the source plays.
Tween tweenVolume(AudioSource& source, float to, float seconds);

}  // namespace engine
