/*
 * Drives audio sources with requests and frame steps, then checks both the sources' own state and
 * the audio log. The log keeps requests in order with clip, source, frame and volume, so tests can
 * tell what was asked for without hearing it; the voice count tells what still sounds. A source
 * can have its clip and several one-shots going together. Sounds run on real time at 60 frames a
 * second, so the 0.5 s tone lasts 30 frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioTweens.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace playhouse::testing {
namespace {

using engine::AudioEventKind;
using engine::AudioLog;

class AudioSourceTest : public AudioFixture {};

// Reduces the log to its order of requests, so a whole sequence can be compared at once.
std::vector<AudioEventKind> kinds() {
    std::vector<AudioEventKind> out;
    for (const auto& e : AudioLog::events()) out.push_back(e.kind);
    return out;
}

TEST_F(AudioSourceTest, RecordsEveryRequestWithClipSourceAndFrame) {
    auto& effects = source("Effects", "clips/tone.wav");
    step(2);
    effects.play();
    effects.playOneShot(clip("clips/pop.wav"), 0.5f);
    effects.setVolume(0.4f);
    effects.pause();
    effects.unpause();
    effects.stop();

    EXPECT_EQ(kinds(), (std::vector{AudioEventKind::Play, AudioEventKind::OneShot, AudioEventKind::Volume,
                                    AudioEventKind::Pause, AudioEventKind::Unpause, AudioEventKind::Stop}));
    // plays() holds both clip starts and one-shots, and leaves out the other four requests.
    auto plays = AudioLog::plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "clips/tone.wav");
    EXPECT_EQ(plays[0].source, "Effects");
    EXPECT_EQ(plays[0].frame, 2);
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
    EXPECT_EQ(plays[1].kind, AudioEventKind::OneShot);
    EXPECT_EQ(plays[1].clipName, "pop");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(AudioLog::ofKind(AudioEventKind::Volume).at(0).volume, 0.4f);
    EXPECT_EQ(AudioLog::forSource("Effects").size(), 6u);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    auto& effects = source("Effects", "clips/tone.wav");
    effects.play();
    effects.playOneShot(clip("clips/pop.wav"));
    effects.playOneShot(clip("clips/pop.wav"));  // two in the same frame: both heard
    EXPECT_EQ(AudioLog::countPlays("pop"), 2);
    // One voice for the tone and one for each pop. A pop lasts 9 frames, so the 10 steps below
    // outlast both.
    EXPECT_EQ(engine().system<engine::AudioSystem>().voiceCount(), 3u);
    // The pop (0.15 s) ends long before the tone (0.5 s); the clip keeps playing.
    step(10);
    EXPECT_EQ(engine().system<engine::AudioSystem>().voiceCount(), 1u);
    EXPECT_TRUE(effects.isPlaying());
    EXPECT_EQ(effects.clip()->name(), "tone");
}

TEST_F(AudioSourceTest, ClipEndsAfterItsDurationInRealTime) {
    auto& s = source("Source", "clips/tone.wav");  // 0.5 s = 30 frames
    s.play();
    engine().setTimeScale(0);  // the paused game does not hold sounds
    // One frame short of the end, to pin the last frame in which the tone still plays.
    step(29);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 29 / 60.0f, 1e-4f);
    step(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    auto& s = source("Loop", "clips/tone.wav");
    s.setLoop(true);
    s.play();
    step(75);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);  // 1.25 s into a 0.5 s loop
    EXPECT_TRUE(AudioLog::plays().at(0).loop);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipButNotTheOneShots) {
    auto& s = source("Source", "clips/tone.wav");
    s.play();
    step(20);
    s.playOneShot(clip("clips/tune.ogg"));
    s.play();
    EXPECT_EQ(s.time(), 0.0f);
    // 40 frames are about 0.67 s, more than the 0.5 s tone, so it is the one-shot alone that keeps
    // isPlaying() true.
    step(40);  // the tone played again has ended; the 4 s tune plays on
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(engine().system<engine::AudioSystem>().voiceCount(), 1u);
}

TEST_F(AudioSourceTest, StopEndsClipAndOneShots) {
    auto& s = source("Source", "clips/tone.wav");
    s.play();
    s.playOneShot(clip("clips/tune.ogg"));
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(engine().system<engine::AudioSystem>().voiceCount(), 0u);
    // Stopping a silent source is still a request on record, and harmless.
    s.stop();
    EXPECT_EQ(AudioLog::ofKind(AudioEventKind::Stop).size(), 2u);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
    auto& s = source("Source", "clips/tone.wav");
    s.play();
    step(12);
    s.pause();
    // Twice the length of the tone, so a pause that let time run on would have ended it.
    step(60);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
    s.unpause();
    EXPECT_TRUE(s.isPlaying());
    // 12 + 17 = 29 of the 30 frames are played.
    step(17);
    EXPECT_TRUE(s.isPlaying());
    step(1);  // 12 + 18 frames played: the end
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ChangingOrClearingTheClipStopsIt) {
    auto& s = source("Loop", "clips/tone.wav");
    s.setLoop(true);
    s.play();
    // The source loops, so only the change of clip can have ended the sound.
    s.setClip(clip("clips/pop.wav"));
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_EQ(AudioLog::plays().back().clipName, "pop");
    s.clearClip();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.clip());
    engine::Log::clearCaptured();
    s.play();  // nothing to play: a warning, no record
    // The tone and the pop; the refused play() adds nothing.
    EXPECT_EQ(AudioLog::plays().size(), 2u);
    EXPECT_TRUE(logContains("Loop")) << logText();
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourcesStopAndRefuseToPlay) {
    auto& s = source("Radio", "clips/tune.ogg");
    s.play();
    s.sceneObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    // The stop caused by deactivating is on record like one that was asked for.
    EXPECT_EQ(AudioLog::events().back().kind, AudioEventKind::Stop);

    engine::Log::clearCaptured();
    s.play();
    s.playOneShot(clip("clips/pop.wav"));
    // Still the one play from before: neither the clip nor the one-shot was accepted.
    EXPECT_EQ(AudioLog::plays().size(), 1u);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(logContains("Radio")) << logText();

    s.sceneObject().setActive(true);
    s.play();
    // Here the object stays active, and disabling the component alone is enough to stop the sound.
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectEndsItsSounds) {
    auto& s = source("Radio", "clips/tune.ogg");
    s.play();
    engine().destroy(s.sceneObject());
    // The voices are counted after a frame has passed, and s must not be used from here on.
    step();
    EXPECT_EQ(engine().system<engine::AudioSystem>().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndAppliesToWhatPlays) {
    auto& s = source("Source");
    s.setVolume(1.7f);
    EXPECT_EQ(s.volume(), 1.0f);
    s.setVolume(-1);
    EXPECT_EQ(s.volume(), 0.0f);
    s.play();
    // At volume 0 the request is still recorded, but marked as not audible.
    EXPECT_FALSE(AudioLog::plays().back().audible());
    EXPECT_TRUE(s.isPlaying());  // silent, but playing
}

TEST_F(AudioSourceTest, ListenerVolumeZeroSilencesEverySound) {
    auto& music = source("Music", "clips/tune.ogg");
    auto& effects = source("Effects", "clips/pop.wav");
    music.play();
    engine::AudioListener::setVolume(0);
    effects.play();
    effects.playOneShot(clip("clips/click.wav"));
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);

    auto plays = AudioLog::plays();
    ASSERT_EQ(plays.size(), 3u);
    // Audibility is fixed when the request is made: the music began before the listener was
    // silenced, so its record stays audible.
    EXPECT_TRUE(plays[0].audible());
    EXPECT_FALSE(plays[1].audible());
    EXPECT_FALSE(plays[2].audible());
    EXPECT_EQ(AudioLog::audiblePlays().size(), 1u);
    auto change = AudioLog::ofKind(AudioEventKind::ListenerVolume);
    ASSERT_EQ(change.size(), 1u);
    EXPECT_EQ(change[0].volume, 0.0f);
    // The listener belongs to no source, so the name is empty.
    EXPECT_EQ(change[0].source, "");
    EXPECT_TRUE(music.isPlaying());  // the music goes on silently and is heard again at 1

    engine::AudioListener::setVolume(1);
    effects.play();
    EXPECT_TRUE(AudioLog::plays().back().audible());
}

TEST_F(AudioSourceTest, PlayOnAwakeFromTheSceneFile) {
    // Three cases side by side: Music leaves playOnAwake out and plays, Effects turns it off, and
    // Later waits because its object is inactive.
    ASSERT_TRUE(loadSceneText(R"({ "scene": "S", "objects": [
        { "name": "Music", "components": [
            { "class": "AudioSource", "clip": "clips/tune.ogg", "loop": true, "volume": 0.3 } ] },
        { "name": "Effects", "components": [
            { "class": "AudioSource", "clip": "clips/pop.wav", "playOnAwake": false } ] },
        { "name": "Later", "active": false, "components": [
            { "class": "AudioSource", "clip": "clips/click.wav" } ] } ] })"));
    auto plays = AudioLog::plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Music");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);

    // An object activated later plays when it first becomes active, once.
    engine::SceneObject* later = nullptr;
    for (auto* o : engine().allObjects())
        if (o->name() == "Later") later = o;
    ASSERT_TRUE(later);
    later->setActive(true);
    later->setActive(false);
    later->setActive(true);
    // The second activation adds no play.
    EXPECT_EQ(AudioLog::countPlays("click"), 1);
}

TEST_F(AudioSourceTest, PlayIsBindableByName) {
    auto& s = source("Button Click", "clips/click.wav");
    EXPECT_TRUE(engine::Reflection::call(s, "Play"));
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(engine::Reflection::call(s, "Stop"));
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, RecordStartsEmptyForEachEngine) {
    source("Source").play();
    EXPECT_EQ(AudioLog::plays().size(), 1u);
    // A copy of the path, so it does not depend on the engine that useContentDir replaces.
    std::filesystem::path dir = engine().contentDir();
    useContentDir(dir);
    EXPECT_TRUE(AudioLog::events().empty());
}

TEST_F(AudioSourceTest, VolumeTweenFadesWhatPlays) {
    auto& music = source("Music", "clips/tune.ogg");
    music.play();
    engine::tweenVolume(music, 0, 0.25f).setEase(engine::Ease::Linear);
    // The fade lasts 15 frames, so after 6 of them the volume is 1 - 6/15 = 0.6.
    step(6);
    EXPECT_NEAR(music.volume(), 0.6f, 1e-4f);
    step(9);  // 0.25 s: frame 15
    EXPECT_EQ(music.volume(), 0.0f);
    auto changes = AudioLog::ofKind(AudioEventKind::Volume);
    // The fade makes one volume request a frame, and the last one lands exactly on 0. Reaching
    // silence does not stop the music.
    ASSERT_EQ(changes.size(), 15u);
    EXPECT_EQ(changes.back().volume, 0.0f);
    EXPECT_EQ(changes.back().frame, 15);
    EXPECT_TRUE(music.isPlaying());
}

}  // namespace
}  // namespace playhouse::testing
