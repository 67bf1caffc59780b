#pragma once
// The fixture every engine and game test uses: a fresh headless engine per test, stepped frame
// by frame at a fixed 1/60 s, with touches and keys injected the way a child's finger would make
// them, and the platform log captured. The platform services start fresh for each test (headless,
// nothing asked of them yet, the random source at its fixed seed); tests read what was asked of
// them through engine::Platform.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace playhouse::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    // The project's content folder (scenes, templates, art, audio, anim), or the archive named by
    // PLAYHOUSE_TEST_CONTENT (the test command's second run of the first views and the walk).
    static std::filesystem::path projectContentDir();
    // Replaces the engine with one reading content from `dir` (fixture scenes of a test folder).
    void useContentDir(const std::filesystem::path& dir);

    // Steps `frames` frames of 1/60 s.
    void step(int frames = 1);
    // Steps whole frames until at least `seconds` of real time have passed.
    void stepSeconds(float seconds);
    // Frames stepped until `done` holds (at most `limit`; limit + 1 when it never does).
    int framesUntil(const std::function<bool()>& done, int limit = 240);

    engine::SceneObject& make(const std::string& name, engine::SceneObject* parent = nullptr);
    // Loads a scene from JSON text (the same shape as a scene file); false on errors.
    bool loadSceneText(const std::string& json, const std::string& source = "test scene");
    bool loadScene(const std::string& name) { return engine_->loadSceneNow(name); }

    // Touches in screen pixels (origin bottom left). Each call only queues the event; it takes
    // effect in the next step.
    void press(engine::Vec2 screen, int finger = 0) { engine_->input().pressFinger(finger, screen); }
    void move(engine::Vec2 screen, int finger = 0) { engine_->input().moveFinger(finger, screen); }
    void release(engine::Vec2 screen, int finger = 0) { engine_->input().releaseFinger(finger, screen); }
    void cancel(int finger = 0) { engine_->input().cancelFinger(finger); }
    void backKey() { engine_->input().pressBackKey(); }
    // A whole gesture: press, `moveFrames` steps of movement to `to`, release; one frame a step.
    void drag(engine::Vec2 from, engine::Vec2 to, int moveFrames = 10, int finger = 0);
    void tap(engine::Vec2 screen, int finger = 0);
    // Screen pixel of a world point through the main camera.
    engine::Vec2 screenOf(engine::Vec3 world) const;

    bool logContains(const std::string& fragment) const { return engine::Log::capturedContains(fragment); }
    // How many captured lines are exactly `line` (a log line is compared whole, not as a fragment).
    static int logLinesEqualTo(const std::string& line);
    // True when the captured lines hold `lines` one right after the other.
    static bool logHasRun(const std::vector<std::string>& lines);
    const std::vector<std::string>& logLines() const { return engine::Log::captured(); }
    std::string logText() const;
    // The captured warnings and errors (what a scene says as it plays is left out).
    std::vector<std::string> loggedProblems() const;

    // A fresh temporary folder for this test (data directory, files).
    const std::filesystem::path& tempDir();

private:
    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path tempDir_;
};

}  // namespace playhouse::testing
