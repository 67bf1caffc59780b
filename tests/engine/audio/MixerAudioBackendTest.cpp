/*
 * Runs the mixer backend through AudioSystem and AudioSource on SDL's dummy driver, then with a
 * driver name that opens no device. The driver is chosen through an environment variable, so it
 * has to be set before useMixer(). With no device, sources must still start, run and end on engine
 * time, and the log must carry the failure once.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/MixerAudioBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace playhouse::testing {
namespace {

// Runs with SDL's audio driver set to `driver`, and puts the test default back afterwards.
class MixerAudioBackendTest : public AudioFixture {
protected:
    void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override {
        AudioFixture::TearDown();
        // The environment belongs to the whole process, so a driver left set here would reach
        // later tests.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    int logLinesWith(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : logLines())
            if (line.find(fragment) != std::string::npos) ++n;
        // Counts lines, not occurrences, so a fragment found twice in one line adds one.
        return n;
    }
};

TEST_F(MixerAudioBackendTest, PlaysWavAndOggOnTheDummyDevice) {
    useDriver("dummy");
    auto& audio = engine().system<engine::AudioSystem>();
    ASSERT_TRUE(audio.useMixer()) << logText();
    EXPECT_STREQ(audio.backend().name(), "mixer");

    auto& s = source("Music", "clips/tune.ogg");
    s.setLoop(true);
    s.play();
    s.playOneShot(clip("clips/pop.wav"));
    s.setVolume(0.5f);
    s.pause();
    s.unpause();
    engine::AudioListener::setVolume(0.2f);
    // 12 frames are 0.2 s, well inside the 4 s tune.
    step(12);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(logContains("cannot")) << logText();
    // The desktop backend keeps no record.
    EXPECT_TRUE(engine::AudioLog::events().empty());
}

TEST_F(MixerAudioBackendTest, WithoutADeviceSoundsAreSilentAndSaidOnce) {
    useDriver("no-such-driver");
    auto& audio = engine().system<engine::AudioSystem>();
    EXPECT_FALSE(audio.useMixer());
    auto& s = source("Effects", "clips/tone.wav");
    for (int i = 0; i < 3; ++i) {
        s.play();
        s.playOneShot(clip("clips/pop.wav"));
        step();
    }
    EXPECT_TRUE(s.isPlaying());  // everything else goes on as with sound
    EXPECT_EQ(logLinesWith("cannot open the audio device"), 1) << logText();
    // Each play() starts the clip anew; 40 more frames are about 0.67 s, longer than the 0.5 s
    // tone.
    step(40);
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace playhouse::testing
