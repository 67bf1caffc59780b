// The desktop mixer's sum of voices: volumes, the listener volume, pauses, loops, ends and
// clipping, on buffers of known samples.

#include <gtest/gtest.h>

#include "engine/audio/VoiceMix.h"

namespace playhouse::testing {
namespace {

using engine::MixVoice;

// `frames` stereo frames of a constant left and right value.
std::shared_ptr<const std::vector<int16_t>> constant(int frames, int16_t left, int16_t right) {
    auto s = std::make_shared<std::vector<int16_t>>();
    // Samples are interleaved, left then right, so the buffer ends with 2 * frames values.
    for (int i = 0; i < frames; ++i) s->insert(s->end(), {left, right});
    return s;
}

TEST(VoiceMix, VoicesAddUpAtTheirVolumesAndLeaveAtTheirEnd) {
    // The fields are voice number, samples, current frame, loop, paused and volume. Voice 1 gives
    // 16384 / 32768 * 1.0 * 0.5 = 0.25 and voice 2 gives 8192 / 32768 * 0.5 * 0.5 = 0.0625.
    std::vector<MixVoice> voices{{1, constant(3, 16384, -16384), 0, false, false, 1.0f},
                                 {2, constant(10, 8192, 8192), 0, false, false, 0.5f},
                                 {3, constant(10, 32767, 32767), 0, false, true, 1.0f}};  // paused
    // Four stereo frames, one more than voice 1 has, so the last frame holds voice 2 alone.
    float out[8];
    engine::mixVoices(voices, 0.5f, out, 4);
    // Frame by frame: (0.5 - 0.5 * 0.25 ... ) with the listener at a half.
    const float expected[8] = {0.25f + 0.0625f, -0.25f + 0.0625f, 0.25f + 0.0625f, -0.25f + 0.0625f,
                               0.25f + 0.0625f, -0.25f + 0.0625f, 0.0625f,          0.0625f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[i], expected[i], 1e-4f) << i;
    ASSERT_EQ(voices.size(), 2u) << "the first voice ended";
    // The ended voice is taken out of the vector, so voice 2 moves to index 0.
    EXPECT_EQ(voices[0].voice, 2);
    EXPECT_EQ(voices[0].frame, 4u);
    EXPECT_EQ(voices[1].frame, 0u) << "a paused voice keeps its place";
}

TEST(VoiceMix, ALoopGoesOnFromItsStartAndTheSumIsClipped) {
    auto ramp = std::make_shared<std::vector<int16_t>>(std::vector<int16_t>{1000, 1000, 2000, 2000});
    // The loop has two frames and starts on its second. With two full-scale voices added, the left
    // sum is about 2.06 and the right about -1.94, both beyond the ±1 range.
    std::vector<MixVoice> voices{{1, ramp, 1, true, false, 1.0f},
                                 {2, constant(8, 32767, -32768), 0, false, false, 1.0f},
                                 {3, constant(8, 32767, -32768), 0, false, false, 1.0f}};
    float out[10];
    engine::mixVoices(voices, 1.0f, out, 5);
    for (int i = 0; i < 10; ++i) EXPECT_LE(std::abs(out[i]), 1.0f);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "clipped";
    EXPECT_FLOAT_EQ(out[1], -1.0f);
    // The loud voices have 8 frames and only 5 are used, so they are still in the list and would
    // hide the loop's own samples.
    voices.erase(voices.begin() + 1, voices.end());
    // Set back to the second frame, so three mixed frames read 2000, 1000, 2000 across the wrap.
    voices[0].frame = 1;
    engine::mixVoices(voices, 1.0f, out, 3);
    EXPECT_NEAR(out[0], 2000 / 32768.0f, 1e-6f);
    EXPECT_NEAR(out[2], 1000 / 32768.0f, 1e-6f) << "back at the start";
    EXPECT_NEAR(out[4], 2000 / 32768.0f, 1e-6f);
    EXPECT_EQ(voices.size(), 1u) << "a loop never ends by itself";
}

}  // namespace
}  // namespace playhouse::testing
