#pragma once
// One run of the game, whatever shows it: the start scene, the frames with their input
// (replayed from a file or live, recorded to a file), and what is written at the end (the dump
// and the screenshot).

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/InputScript.h"
#include "app/ScreenLayout.h"
#include "engine/core/Engine.h"

namespace engine {
class RenderTarget;
}

namespace playhouse::app {

class Session {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    Session(engine::Engine& engine, const AppOptions& options);

    // Reads the replay file, opens the record file, seeds the random source, picks the start
    // scene (--scene, else "MainMenu") and sets the screen to its size and orientation. False
    // with a one-line reason in `error` when the run cannot start.
    bool prepare(std::string& error);
    // Loads the start scene (after the host has its window and sound ready).
    bool loadStartScene(std::string& error);
    const std::string& startScene() const { return startScene_; }

    // Live input from the window; applied before the next frame and recorded. Ignored while a
    // replay still has events, so that a replay is exact.
    void liveInput(const InputEvent::Kind kind, int finger, engine::Vec2 screenPosition);
    // Applies the input of the next frame and steps it (1/60 s).
    void stepFrame();
    // True once the frames asked for are done, or the game asked to quit.
    bool finished() const;
    // True when the next frame is the last of the frames asked for (a quit can still end the run sooner).
    bool nextFrameIsLast() const { return lastFrame_ >= 0 && framesStepped_ + 1 >= lastFrame_; }
    long framesStepped() const { return framesStepped_; }
    // The screen size the game wants now (its scene's reference resolution and orientation,
    // or the fixed --size).
    ScreenSize wantedScreenSize() const;
    // Sets the engine's screen to the wanted size; true when it changed.
    bool updateScreenSize();

    // Writes the dump and the screenshot (from `target`, when there is one) that were asked for.
    // False, with the reasons in `error`, when one could not be written.
    bool finish(engine::RenderTarget* target, std::string& error);

private:
    engine::Engine& engine_;
    const AppOptions& options_;
    InputReplay replay_;
    InputRecorder recorder_;
    std::string startScene_;
    engine::Vec2 startReference_{1368, 1024};  // the start scene's, until it is loaded
    bool sceneLoaded_ = false;
    bool replaying_ = false;
    long framesStepped_ = 0;
    long lastFrame_ = -1;  // -1: no limit
};

}  // namespace playhouse::app
