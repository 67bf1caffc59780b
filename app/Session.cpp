#include "app/Session.h"

#include <algorithm>

#include "app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderTarget.h"

namespace playhouse::app {

Session::Session(engine::Engine& engine, const AppOptions& options) : engine_(engine), options_(options) {}

bool Session::prepare(std::string& error) {
    if (!options_.replay.empty()) {
        if (!replay_.load(options_.replay, &error)) return false;
        replaying_ = true;
    }

    startScene_ = options_.scene.empty() ? std::string("MainMenu") : options_.scene;
    std::filesystem::path file = engine_.sceneFilePath(startScene_);
    if (file.empty()) {
        std::string scenes = (engine_.contentDir() / "scenes").string();
        error = options_.scene.empty() ? "no start scene: " + scenes + " has no \"MainMenu\" scene yet; name one with --scene NAME"
                                       : "the scene \"" + startScene_ + "\" is not in " + scenes;
        return false;
    }
    // The window takes the start scene's shape before the scene is built.
    if (auto scene = engine::SceneFile::load(file)) {
        engine_.screen().orientation = scene->orientation;
        startReference_ = scene->referenceResolution;
    }

    if (!options_.record.empty()) {
        ScreenSize size = wantedScreenSize();
        std::string header = "playhouse input of the scene \"" + startScene_ + "\", screen " + std::to_string(size.width) +
                             "x" + std::to_string(size.height) + "\n" +
                             "FRAME down|move|up FINGER X Y (pixels, origin bottom left), FRAME key back";
        if (!recorder_.open(options_.record, header, &error)) return false;
    }

    // Recorded, replayed and headless runs draw the same random numbers every time.
    if (options_.seed)
        engine::Platform::random().seed(*options_.seed);
    else if (options_.headless || replaying_ || recorder_.isOpen())
        engine::Platform::random().seed(engine::Random::kDefaultSeed);

    if (options_.frames)
        lastFrame_ = *options_.frames;
    else if (options_.headless)
        lastFrame_ = std::max(1L, replay_.lastFrame());
    updateScreenSize();
    return true;
}

bool Session::loadStartScene(std::string& error) {
    if (!engine_.loadSceneNow(startScene_)) {
        error = "the scene \"" + startScene_ + "\" cannot be loaded (see the lines above)";
        return false;
    }
    sceneLoaded_ = true;
    updateScreenSize();
    return true;
}

ScreenSize Session::wantedScreenSize() const {
    if (options_.fixedSize()) return {options_.width, options_.height};
    engine::Vec2 reference = sceneLoaded_ ? engine_.referenceResolution() : startReference_;
    return screenSizeFor(reference.x, reference.y, engine_.screen().orientation);
}

bool Session::updateScreenSize() {
    ScreenSize size = wantedScreenSize();
    engine::Screen& screen = engine_.screen();
    if (screen.width == size.width && screen.height == size.height) return false;
    screen.width = size.width;
    screen.height = size.height;
    return true;
}

void Session::liveInput(InputEvent::Kind kind, int finger, engine::Vec2 screenPosition) {
    if (replaying_ && !replay_.finished()) return;
    InputEvent e{engine_.time().frameCount + 1, kind, finger, screenPosition};
    applyInputEvent(e, engine_.input());
    recorder_.record(e);
}

void Session::stepFrame() {
    long frame = engine_.time().frameCount + 1;
    for (const InputEvent& e : replay_.eventsUpTo(frame)) {
        applyInputEvent(e, engine_.input());
        recorder_.record(e);
    }
    engine_.step(kFrameSeconds);
    ++framesStepped_;
    updateScreenSize();
}

bool Session::finished() const {
    return (lastFrame_ >= 0 && framesStepped_ >= lastFrame_) || engine::Platform::quitRequested();
}

bool Session::finish(engine::RenderTarget* target, std::string& error) {
    bool ok = true;
    auto fail = [&](const std::string& why) {
        error += (error.empty() ? "" : "; ") + why;
        ok = false;
    };
    if (replay_.remaining() > 0)
        engine::Log::warning(options_.replay.string() + ": " + std::to_string(replay_.remaining()) +
                             " events after the last frame were not applied");
    if (!options_.dump.empty()) {
        std::string why;
        if (!writeDump(options_.dump, dumpState(engine_), &why)) fail("the dump cannot be written: " + why);
    }
    if (!options_.screenshot.empty()) {
        std::string why;
        if (!target)
            fail("no frame to save as " + options_.screenshot.string());
        else if (!target->savePng(options_.screenshot, &why))
            fail("the screenshot cannot be written: " + why);
    }
    return ok;
}

}  // namespace playhouse::app
