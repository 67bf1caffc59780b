#pragma once
// Adding up the voices that play into one buffer of stereo sound: the heart of the desktop
// mixer (MixerAudioBackend), apart so that it can be tested without a sound device.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct MixVoice {
    int voice = 0;
    std::shared_ptr<const std::vector<int16_t>> samples;  // interleaved stereo
    size_t frame = 0;                                      // the next stereo frame to play
    bool loop = false;
    bool paused = false;
    float volume = 1;  // 0..1
};

// Writes `frames` stereo frames (interleaved floats, -1..1) to `out`: the sum of the voices
// that are not paused, each at its volume times `listenerVolume`, clipped. A looping voice
// goes on from its start; voices that reached their end are removed from `voices`.
void mixVoices(std::vector<MixVoice>& voices, float listenerVolume, float* out, int frames);

}  // namespace engine
