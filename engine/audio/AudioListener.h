#pragma once
// The global listener volume: 0..1 over every sound of the app; 0 silences everything.
// It belongs to the current engine (a new engine starts at 1). Main thread only.

namespace engine {

class AudioListener {
public:
    static float volume();
    // Clamped to 0..1; applies at once to what plays. Without an engine it does nothing.
    static void setVolume(float volume);
};

}  // namespace engine
