/*
 * Drives the volume through the source's own getter and setter, so each change passes through
 * setVolume.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween tweenVolume(AudioSource& source, float to, float seconds) {
    return tweenMember<&AudioSource::volume, &AudioSource::setVolume>(source, to, seconds);
}

}  // namespace engine
