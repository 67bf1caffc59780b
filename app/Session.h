#pragma once
// One run of the game, whatever shows it: the start scene, the frames with their input
// (replayed from a file or live, recorded to a file), and what is written at the end (the dump
// and the screenshot).

#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // Live input from the window: applied before the next frame and recorded then. Ignored
    // while a replay still has events, so that a replay is exact.
    void liveInput(InputEvent::Kind kind, int finger, engine::Vec2 screenPosition);
    // The window's size in pixels, when it is first known and whenever it changes: the screen
    // takes its shape (see screenSizeIn), at once before the start scene is loaded and from the
    // next frame after. Recorded like input; ignored when --size fixes the screen, and while a
    // replay still has events.
    void windowResized(ScreenSize pixels);
    // What the system says about the app's life, between frames (after the frame stepped last):
    // asked to close (the session then ends, the game having saved what it keeps), gone to the
    // background or back (frames stand still in between). Recorded like input and applied at
    // once, also while a replay runs: the system does not wait for a replay.
    void appChanged(AppChange change);
    bool inBackground() const { return engine_.inBackground(); }
    // Applies the input of the next frame and steps it (1/60 s). A close the game asked for
    // itself (its quit button) is told to the game after the frame, as any close.
    void stepFrame();
    // True once the frames asked for are done, or the game asked to quit.
    bool finished() const;
    // True when the next frame is the last of the frames asked for (a quit can still end the run sooner).
    bool nextFrameIsLast() const { return lastFrame_ >= 0 && framesStepped_ + 1 >= lastFrame_; }
    long framesStepped() const { return framesStepped_; }
    // The screen size the game wants now: its scene's reference resolution and orientation,
    // shown in the window's (or --size's) shape when there is one.
    ScreenSize wantedScreenSize() const;
    // Sets the engine's screen to the wanted size; true when it changed.
    bool updateScreenSize();

    // Ends the recording with the frame the session ended at, and writes the dump and the
    // screenshot (from `target`, when there is one) that were asked for. False, with the
    // reasons in `error`, when one could not be written.
    bool finish(engine::RenderTarget* target, std::string& error);

private:
    // Logs, once, how long after the program's start the first frame was drawn.
    void reportFirstPicture();
    bool takesLiveInput() const { return !replaying_ || replay_.finished(); }
    void apply(const InputEvent& event);
    void applyAppChange(AppChange change);

    engine::Engine& engine_;
    const AppOptions& options_;
    InputReplay replay_;
    InputRecorder recorder_;
    std::vector<InputEvent> live_;  // since the last frame
    std::string startScene_;
    engine::Vec2 startReference_{1368, 1024};  // the start scene's, until it is loaded
    std::optional<ScreenSize> area_;           // the window's, or --size's
    bool sceneLoaded_ = false;
    bool firstPictureReported_ = false;
    bool replaying_ = false;
    long framesStepped_ = 0;
    long lastFrame_ = -1;  // -1: no limit
};

// The names of the scenes in the content's scenes/, sorted, quoted and joined with ", ".
std::string sceneList(const engine::ContentFiles& content);

}  // namespace playhouse::app
