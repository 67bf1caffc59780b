/*
 * Runs one session of the game from options to exit: prepare, loadStartScene, stepFrame until
 * finished says so, then finish. Replayed and live events meet in stepFrame, which applies and
 * records them in one pass before the engine steps. App changes from the system skip that queue
 * and act at once. The screen size is derived, not stored: the area of the window or the options,
 * the scene's reference resolution and the orientation are combined again whenever one of them may
 * have changed.
 */
#include "app/Session.h"

#include <algorithm>
#include <cstdio>

#include "app/ProgramClock.h"
#include "app/StateDump.h"
#include "app/TerminalText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"

namespace playhouse::app {

std::string sceneList(const engine::ContentFiles& content) {
    std::vector<std::string> names;
    for (const std::string& name : content.list("scenes")) {
        std::filesystem::path p(name);
        if (p.extension() == ".json" && content.isFile("scenes/" + name)) names.push_back(p.stem().string());
    }
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "\"" : ", \"") + n + "\"";
    return list;
}

// Both are kept as references, so the engine and the options must outlive the session.
Session::Session(engine::Engine& engine, const AppOptions& options) : engine_(engine), options_(options) {}

// The order matters: the replay is read first because its window events and its last frame are
// used below, and the recorder opens only once the screen size for its header can be worked out.
bool Session::prepare(std::string& error) {
    if (!options_.replay.empty()) {
        if (!replay_.load(options_.replay, &error)) return false;
        replaying_ = true;
    }

    startScene_ = options_.scene.empty() ? std::string("MainMenu") : options_.scene;
    std::filesystem::path file = engine_.sceneFilePath(startScene_);
    if (file.empty()) {
        std::string scenes = engine_.content().where("scenes");
        std::string existing = sceneList(engine_.content());
        std::string choice = existing.empty() ? scenes + " has no scenes" : "the scenes are " + existing;
        error = options_.scene.empty()
                    ? "no start scene: " + scenes + " has no \"MainMenu\" scene yet; name one with --scene NAME (" + choice + ")"
                    : "there is no scene " + inQuotes(startScene_) + " in " + scenes + "; " + choice;
        return false;
    }
    // The window takes the start scene's shape before the scene is built.
    if (auto scene = engine::SceneFile::load(engine_.content(), file.string())) {
        engine_.screen().orientation = scene->orientation;
        startReference_ = scene->referenceResolution;
    }

    // A fixed size wins over the replay's window. Among several window events in frame 1 the last
    // one counts, as it would when they are applied in turn.
    if (options_.fixedSize()) area_ = ScreenSize{options_.width, options_.height};
    // A replayed window's first size counts before the scene is built, as it did live.
    if (replaying_ && !area_)
        for (const InputEvent& e : replay_.script().events)
            if (e.frame == 1 && e.kind == InputEvent::Kind::Window) area_ = e.window;

    if (!options_.record.empty()) {
        // The scene is not loaded yet, so this size comes from startReference_ and the area, if
        // there is one.
        ScreenSize size = wantedScreenSize();
        std::string header = "playhouse input of the scene \"" + startScene_ + "\", screen " + std::to_string(size.width) +
                             "x" + std::to_string(size.height) + "\n" +
                             "FRAME down|move|up FINGER X Y (pixels, origin bottom left), FRAME key back, "
                             "FRAME window W H, FRAME end";
        if (!recorder_.open(options_.record, header, &error)) return false;
        // A fixed screen is written down, so that the replay needs no --size to match.
        if (area_) recorder_.record({1, InputEvent::Kind::Window, 0, {}, *area_});
    }

    // Recorded, replayed and headless runs draw the same random numbers every time.
    if (options_.seed)
        engine::Platform::random().seed(*options_.seed);
    else if (options_.headless || replaying_ || recorder_.isOpen())
        engine::Platform::random().seed(engine::Random::kDefaultSeed);

    // An explicit frame count wins. A headless run steps at least one frame: with no replay
    // lastFrame() is 0 and the limit becomes 1. On the desktop only a replay with an end line sets
    // a limit; otherwise it stays -1 and play goes on after the replay's events.
    if (options_.frames)
        lastFrame_ = *options_.frames;
    else if (options_.headless)
        lastFrame_ = std::max(1L, replay_.lastFrame());
    else if (replaying_ && replay_.endsRecordedSession())
        lastFrame_ = replay_.lastFrame();
    updateScreenSize();
    return true;
}

bool Session::loadStartScene(std::string& error) {
    if (!engine_.loadSceneNow(startScene_)) {
        error = "the scene \"" + startScene_ + "\" cannot be loaded (see the lines above)";
        return false;
    }
    // From here wantedScreenSize asks the engine for the reference resolution instead of using the
    // one read in prepare, so the size is worked out again.
    sceneLoaded_ = true;
    updateScreenSize();
    engine::Log::info("session: the scene \"" + startScene_ + "\" on a screen of " +
                      std::to_string(engine_.screen().width) + "x" + std::to_string(engine_.screen().height) +
                      ", data folder " + engine::Platform::dataDirectory().string());
    return true;
}

ScreenSize Session::wantedScreenSize() const {
    engine::Vec2 reference = sceneLoaded_ ? engine_.referenceResolution() : startReference_;
    if (area_) return screenSizeIn(*area_, reference.x, reference.y, engine_.screen().orientation);
    return screenSizeFor(reference.x, reference.y, engine_.screen().orientation);
}

// Unchanged sizes return early, so the result tells the caller whether there is anything to adapt
// to.
bool Session::updateScreenSize() {
    ScreenSize size = wantedScreenSize();
    engine::Screen& screen = engine_.screen();
    if (screen.width == size.width && screen.height == size.height) return false;
    screen.width = size.width;
    screen.height = size.height;
    return true;
}

void Session::liveInput(InputEvent::Kind kind, int finger, engine::Vec2 screenPosition) {
    if (!takesLiveInput()) return;
    // The frame number is provisional; stepFrame sets it again when the event is applied.
    live_.push_back({engine_.time().frameCount + 1, kind, finger, screenPosition, {}});
}

void Session::windowResized(ScreenSize pixels) {
    if (options_.fixedSize() || !takesLiveInput()) return;
    InputEvent e{engine_.time().frameCount + 1, InputEvent::Kind::Window, 0, {}, pixels};
    // Once the scene is loaded or a frame was stepped, a resize waits in the queue like other
    // input. Before that it takes effect at once, so that the scene is loaded at the right size.
    if (sceneLoaded_ || framesStepped_ > 0) {
        live_.push_back(e);
        return;
    }
    apply(e);
    recorder_.record(e);
    updateScreenSize();
}

void Session::appChanged(AppChange change) {
    // Before the first step the frame count may be 0, which the parser refuses, so such a change
    // is written as frame 1.
    InputEvent e{std::max(1L, engine_.time().frameCount), InputEvent::Kind::App, 0, {}, {}, change};
    recorder_.record(e);
    applyAppChange(change);
}

void Session::applyAppChange(AppChange change) {
    switch (change) {
        case AppChange::Close: engine_.applicationWillClose(); break;
        case AppChange::Background: engine_.setInBackground(true); break;
        case AppChange::Foreground: engine_.setInBackground(false); break;
    }
}

void Session::apply(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::App) return;  // after the frame (see stepFrame)
    if (e.kind != InputEvent::Kind::Window) {
        applyInputEvent(e, engine_.input());
    } else if (!options_.fixedSize()) {
        area_ = e.window;
    }
}

void Session::stepFrame() {
    long frame = engine_.time().frameCount + 1;
    std::vector<InputEvent> events = replay_.eventsUpTo(frame);
    // The recording must name the frame in which an event is applied, or a replay would hand it
    // over at another time.
    for (InputEvent& e : live_) e.frame = frame;
    // Live events go behind the replayed ones of the same frame, and the recording keeps that
    // order.
    events.insert(events.end(), live_.begin(), live_.end());
    live_.clear();
    for (const InputEvent& e : events) {
        apply(e);
        recorder_.record(e);
    }
    // Before the step, so that the frame runs at the size its window events asked for.
    updateScreenSize();
    engine_.step(kFrameSeconds);
    ++framesStepped_;
    reportFirstPicture();
    // Again after the step, since the game may have changed scene or orientation during it.
    updateScreenSize();
    // App events act only now because their frame number means after that frame. Once the engine
    // is closing the rest are skipped, so a background event behind a close in the same frame has
    // no effect.
    for (const InputEvent& e : events)
        if (e.kind == InputEvent::Kind::App && !engine_.applicationClosing()) applyAppChange(e.app);
    if (engine::Platform::quitRequested()) engine_.applicationWillClose();
}

void Session::reportFirstPicture() {
    // A frame stepped with a drawing target is a frame drawn (a headless run draws only its last).
    if (firstPictureReported_ || !engine_.system<engine::DrawingSystem>().target()) return;
    firstPictureReported_ = true;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", millisecondsSinceProgramStart());
    engine::Log::info(std::string("start: the first picture was drawn ") + ms + " ms after the program started");
}

bool Session::finished() const {
    // The test for a negative limit is needed: without it 0 >= -1 would end an unlimited run
    // before its first frame.
    return (lastFrame_ >= 0 && framesStepped_ >= lastFrame_) || engine::Platform::quitRequested() ||
           engine_.applicationClosing();
}

// Each output is tried even when an earlier one failed. The reasons are joined with "; " and added
// to whatever `error` already holds.
bool Session::finish(engine::RenderTarget* target, std::string& error) {
    bool ok = true;
    auto fail = [&](const std::string& why) {
        error += (error.empty() ? "" : "; ") + why;
        ok = false;
    };
    // Input that came after the last frame was never applied, so it is not recorded either.
    live_.clear();
    // Without a recording end() returns true, so nothing is reported. The frame written is the
    // count of frames really stepped, which may be below the limit after an early quit.
    if (std::string why; !recorder_.end(framesStepped_, &why)) fail("the recording cannot be written: " + why);
    engine::Log::info("session: ended after frame " + std::to_string(framesStepped_));
    // Happens when the run stops before the replay does: with events at frames 10 and 20 and a
    // limit of 15, one is left over. It is a warning and does not make the run fail.
    if (replay_.remaining() > 0)
        engine::Log::warning(options_.replay.string() + ": " + std::to_string(replay_.remaining()) +
                             " events after the last frame were not applied");
    if (!options_.dump.empty()) {
        std::string why;
        if (!writeDump(options_.dump, dumpState(engine_), &why)) fail("the dump cannot be written: " + why);
    }
    if (!options_.screenshot.empty()) {
        std::string why;
        // A screenshot that was asked for without a target to take it from counts as a failure,
        // not as nothing to do.
        if (!target)
            fail("no frame to save as " + options_.screenshot.string());
        else if (!target->savePng(options_.screenshot, &why))
            fail("the screenshot cannot be written: " + why);
    }
    return ok;
}

}  // namespace playhouse::app
