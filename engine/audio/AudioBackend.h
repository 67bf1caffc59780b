#pragma once
// What the audio system asks of a sound output. The audio system keeps the state of every voice
// (what plays, from when, paused or not) and its clock; a backend only turns that into sound
// (our mixer on an SDL audio device) or into a record (headless).
//
// A voice is one clip playing once or looping, for the clip of a source or for one one-shot.
// Volumes are 0..1 and do not include the listener volume, which comes separately.

#include <memory>

#include "engine/audio/AudioLog.h"

namespace engine {

class AudioClip;

struct VoiceStart {
    int voice = 0;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void startVoice(const VoiceStart& start) = 0;
    // Stopped before its end (stop, a new play, a disabled source).
    virtual void stopVoice(int voice) = 0;
    // Reached its end by itself; the sound is already over or ends within the current buffer.
    virtual void voiceEnded(int voice) = 0;
    virtual void pauseVoice(int voice) = 0;
    virtual void resumeVoice(int voice) = 0;
    virtual void setVoiceVolume(int voice, float volume) = 0;
    virtual void setListenerVolume(float volume) = 0;
    // The app went to the background (true) or came back: the output stops as a whole and goes
    // on where it was. The voices' own paused flags are not touched.
    virtual void setOutputPaused(bool /*paused*/) {}

    // Every request of a source or of the listener, once (a stop of three voices is one event).
    virtual void note(const AudioEvent& /*event*/) {}
    // "headless" or "mixer".
    virtual const char* name() const = 0;
};

}  // namespace engine
