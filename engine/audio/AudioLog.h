#pragma once
// The record of the headless audio backend: every request made of the sound, in order.
//
// Tests read it to check the sounds a child would have heard:
//   auto plays = AudioLog::plays();                       // plays and one-shots
//   EXPECT_EQ(plays[0].clipName, "pop");
//   EXPECT_EQ(plays[0].source, "Kitchen/Sound Manager");
//   EXPECT_EQ(AudioLog::countPlays("audio/pop.wav"), 2);
// The record starts empty each time an engine's audio system is created and is cleared when
// it is destroyed. The desktop backend keeps no record. Main thread only.

#include <string>
#include <vector>

namespace engine {

enum class AudioEventKind {
    Play,            // AudioSource::play
    OneShot,         // AudioSource::playOneShot
    Stop,            // AudioSource::stop, or a source that stopped because it was disabled
    Pause,           // AudioSource::pause
    Unpause,         // AudioSource::unpause
    Volume,          // a source's volume changed
    ListenerVolume,  // the global listener volume changed
};

const char* audioEventKindName(AudioEventKind kind);

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;      // content path of the clip concerned ("audio/pop.wav"), "" when none
    std::string clipName;  // its file name without extension ("pop")
    std::string source;    // path of the source's scene object; "" for the listener volume
    long frame = 0;        // the engine's frame number
    double time = 0;       // real seconds since the engine started
    // Play, OneShot: the volume it plays at before the listener volume (source volume × scale).
    // Volume: the source's new volume. ListenerVolume: the new listener volume.
    float volume = 1;
    float listenerVolume = 1;  // the listener volume at the time
    bool loop = false;         // Play: the clip loops

    // A play or one-shot that can be heard: neither its volume nor the listener volume is 0.
    bool audible() const { return volume > 0 && listenerVolume > 0; }
};

class AudioLog {
public:
    static const std::vector<AudioEvent>& events();
    // Plays and one-shots, in order.
    static std::vector<AudioEvent> plays();
    // Plays and one-shots that can be heard (see AudioEvent::audible).
    static std::vector<AudioEvent> audiblePlays();
    static std::vector<AudioEvent> ofKind(AudioEventKind kind);
    // Every event of the source whose scene object has this path.
    static std::vector<AudioEvent> forSource(const std::string& objectPath);
    // Plays and one-shots of a clip, named by its content path or its file name.
    static int countPlays(const std::string& clipPathOrName);

    static void append(AudioEvent event);
    static void clear();
};

}  // namespace engine
