/*
 * Loads sound files through the fixture's clip() and checks their length, format and name, that
 * one file gives one shared clip, and what is logged when loading fails. A failed load gives an
 * empty clip and a log line with the path, and a scene that refers to such a file still loads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/audio/AudioTestSupport.h"

namespace playhouse::testing {
namespace {

using engine::AudioClip;

class AudioClipTest : public AudioFixture {};

TEST_F(AudioClipTest, DurationAndFormatComeFromTheFile) {
    struct Case {
        const char* path;
        float seconds;
        float tolerance;
    };
    // The WAV lengths are exact sample counts; the Ogg length comes from the stream's last granule.
    const Case cases[] = {
        {"clips/tone.wav", 0.5f, 1e-6f},
        {"clips/pop.wav", 0.15f, 1e-6f},
        {"clips/tune.ogg", 4.0f, 1e-3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The this-> is needed: the new local has the same name as the method and hides it even in
        // its own initializer.
        auto clip = this->clip(c.path);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->duration(), c.seconds, c.tolerance);
        EXPECT_EQ(clip->sampleRate(), 44100);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->path, c.path);
    }
    EXPECT_EQ(clip("clips/tune.ogg")->name(), "tune");
}

TEST_F(AudioClipTest, TheSameFileIsSharedWhileHeld) {
    // Both handles are held at once, which is what sharing depends on.
    auto a = clip("clips/pop.wav");
    auto b = clip("clips/pop.wav");
    EXPECT_EQ(a.get(), b.get());
}

TEST_F(AudioClipTest, MissingOrBrokenFilesAreLoggedWithTheirPath) {
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before they are loaded.
    std::ofstream(tempDir() / "notes.wav") << "this is not a sound";
    std::ofstream(tempDir() / "cut.wav") << "RIFF\x10\0\0\0WAVEfmt ";
    struct Case {
        // An owned string, as the paths are built from temporaries and a plain pointer into them
        // would dangle.
        std::string file;
        const char* why;
    };
    const Case cases[] = {
        {(tempDir() / "missing.wav").string(), "cannot open"},
        {(tempDir() / "notes.wav").string(), "not a WAV or OGG file"},
        {(tempDir() / "cut.wav").string(), "cut.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this, a line from an earlier case could satisfy the checks of this one.
        engine::Log::clearCaptured();
        EXPECT_FALSE(clip(c.file));
        EXPECT_TRUE(logContains(c.file)) << logText();
        EXPECT_TRUE(logContains(c.why)) << logText();
    }
}

TEST_F(AudioClipTest, ASceneFieldWithABadClipNamesTheObjectAndField) {
    ASSERT_TRUE(loadSceneText(R"({ "scene": "S", "objects": [
        { "name": "Radio", "components": [ { "class": "AudioSource", "clip": "clips/nothing.wav" } ] } ] })"));
    EXPECT_TRUE(logContains("Radio")) << logText();
    EXPECT_TRUE(logContains("clip")) << logText();
    EXPECT_TRUE(logContains("clips/nothing.wav")) << logText();
    auto* radio = engine().find("Radio");
    ASSERT_TRUE(radio);
    // The bad clip costs only the field: the object and its component are still made.
    ASSERT_TRUE(radio->getComponent<engine::AudioSource>());
    EXPECT_FALSE(radio->getComponent<engine::AudioSource>()->clip());
}

}  // namespace
}  // namespace playhouse::testing
