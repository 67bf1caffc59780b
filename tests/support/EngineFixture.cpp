/*
 * Gives a test a new engine with an empty scene and clears the state that outlives an engine, the
 * statics and the platform services, both before and after it. Touch helpers queue an event and
 * then step, since input takes effect in the next step. The log helpers read the lines captured
 * since SetUp.
 */
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/core/Camera.h"
#include "engine/core/SceneFile.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"

namespace playhouse::testing {

namespace fs = std::filesystem;

// An unset or empty variable falls back to the content folder of the source tree.
fs::path EngineFixture::projectContentDir() {
    // The test command plays some of the game again from the packed archive of the content.
    if (const char* packed = std::getenv("PLAYHOUSE_TEST_CONTENT"); packed && *packed) return packed;
    return fs::path(PLAYHOUSE_SOURCE_DIR) / "content";
}

// Capture starts first so that messages from the resets and from building the engine are kept too.
// The engine comes last, on top of cleared state.
void EngineFixture::SetUp() {
    engine::Log::startCapture(/*echo=*/false);
    engine::StaticReset::runAll();
    engine::Platform::resetForTests();  // what the services were asked, their seed and stored settings
    engine_ = std::make_unique<engine::Engine>(projectContentDir());
    engine_->newEmptyScene("Test");
}

void EngineFixture::TearDown() {
    // The engine goes before the statics are reset, so whatever its destruction leaves in them is
    // cleared as well.
    engine_.reset();
    engine::StaticReset::runAll();
    engine::Platform::resetForTests();
    if (HasFailure()) {
        // Show what the game logged next to the failure.
        std::string text = logText();
        if (!text.empty()) std::fprintf(stderr, "---- captured log ----\n%s----------------------\n", text.c_str());
    }
    engine::Log::stopCapture();
    if (!tempDir_.empty()) {
        // With an error code remove_all reports a failure without throwing, so a leftover folder
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
}

void EngineFixture::useContentDir(const fs::path& dir) {
    // Without this the new engine would be built while the old one still exists. The platform
    // services and the captured log carry over.
    engine_.reset();
    engine::StaticReset::runAll();
    engine_ = std::make_unique<engine::Engine>(dir);
    engine_->newEmptyScene("Test");
}

void EngineFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step(kFrame);
}

void EngineFixture::stepSeconds(float seconds) {
    // Rounds up, but forgives a float error of up to about a thousandth of a frame: 0.5 s gives 30
    // frames, 0.51 s (30.6 frames) gives 31.
    int frames = static_cast<int>(seconds / kFrame + 0.999f);
    step(frames);
}

engine::SceneObject& EngineFixture::make(const std::string& name, engine::SceneObject* parent) {
    return engine_->createObject(name, parent);
}

bool EngineFixture::loadSceneText(const std::string& json, const std::string& source) {
    auto file = engine::SceneFile::parse(json, source);
    if (!file) return false;
    return engine_->loadSceneFrom(*file);
}

void EngineFixture::drag(engine::Vec2 from, engine::Vec2 to, int moveFrames, int finger) {
    press(from, finger);
    step();
    // The last step has t = 1, so the finger is at `to` before it lifts. Ten moves take 12 frames
    // with press and release; with zero moves the division is never reached.
    for (int i = 1; i <= moveFrames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        move(from + (to - from) * t, finger);
        step();
    }
    release(to, finger);
    step();
}

void EngineFixture::tap(engine::Vec2 screen, int finger) {
    press(screen, finger);
    step();
    release(screen, finger);
    step();
}

engine::Vec2 EngineFixture::screenOf(engine::Vec3 world) const {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera the world x and y are returned unchanged.
    if (!cam) return world.xy();
    return cam->worldToScreenPoint(world).xy();
}

std::vector<std::string> EngineFixture::loggedProblems() const {
    return engine::Log::capturedProblems();
}

std::string EngineFixture::logText() const {
    std::string out;
    for (const auto& l : engine::Log::captured()) out += l + "\n";
    return out;
}

int EngineFixture::framesUntil(const std::function<bool()>& done, int limit) {
    // Steps before it asks, so the result is at least 1 even if `done` held from the start.
    for (int frame = 1; frame <= limit; ++frame) {
        step();
        if (done()) return frame;
    }
    return limit + 1;
}

int EngineFixture::logLinesEqualTo(const std::string& line) {
    const auto& lines = engine::Log::captured();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool EngineFixture::logHasRun(const std::vector<std::string>& run) {
    const auto& lines = engine::Log::captured();
    return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

const fs::path& EngineFixture::tempDir() {
    if (tempDir_.empty()) {
        std::random_device rd;
        tempDir_ = fs::temp_directory_path() / ("playhouse-test-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(tempDir_);
    }
    return tempDir_;
}

}  // namespace playhouse::testing
