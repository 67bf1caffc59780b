#pragma once
// The audio backend of tests and headless runs: no device; every request goes to the AudioLog.

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioBackend : public AudioBackend {
public:
    void startVoice(const VoiceStart&) override {}
    void stopVoice(int) override {}
    void voiceEnded(int) override {}
    void pauseVoice(int) override {}
    void resumeVoice(int) override {}
    void setVoiceVolume(int, float) override {}
    void setListenerVolume(float) override {}
    void note(const AudioEvent& event) override { AudioLog::append(event); }
    const char* name() const override { return "headless"; }
};

}  // namespace engine
