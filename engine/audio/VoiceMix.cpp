/*
 * Sums the voices into a cleared buffer, moving each one's frame position on so that the next call
 * continues there.
 */
#include "engine/audio/VoiceMix.h"

#include <algorithm>

namespace engine {

void mixVoices(std::vector<MixVoice>& voices, float listenerVolume, float* out, int frames) {
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    for (MixVoice& v : voices) {
        if (v.paused || !v.samples) continue;
        // Brings 16-bit samples to -1..1: a sample of 16384 at full volumes gives 0.5.
        const float gain = v.volume * listenerVolume / 32768.0f;
        const size_t total = v.samples->size() / 2;
        const int16_t* s = v.samples->data();
        for (int f = 0; f < frames && total > 0; ++f) {
            // Tested before reading, so a loop wraps in mid-buffer without a gap.
            if (v.frame >= total) {
                if (!v.loop) break;
                v.frame = 0;
            }
            out[2 * f] += static_cast<float>(s[2 * v.frame]) * gain;
            out[2 * f + 1] += static_cast<float>(s[2 * v.frame + 1]) * gain;
            ++v.frame;
        }
    }
    std::erase_if(voices, [](const MixVoice& v) {
        return !v.samples || (!v.loop && v.frame >= v.samples->size() / 2);
    });
    // Clipped only after all voices are added, so opposite peaks can cancel first.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
