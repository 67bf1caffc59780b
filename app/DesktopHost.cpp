/*
 * Runs the game in an SDL window. runDesktop checks for a display, prepares the session, opens the
 * window, connects drawing and sound to the engine and loads the start scene, in that order. Its
 * loop then gives SDL events to the session, steps one frame and waits for the next one to be due.
 * PointerMapper turns mouse and touch events into numbered fingers and remembers which are held,
 * so they can be released when the window loses them. Closing the window and a stop signal leave
 * the loop the same way, and the session is finished before the window goes.
 */
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "app/Hosts.h"
#include "app/Session.h"
#include "app/StopSignals.h"
#include "app/TerminalText.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/WindowTarget.h"

namespace playhouse::app {

namespace {

// Why no window can be opened, or "" when one can.
std::string whyNoDisplay() {
    // Starts the video subsystem that the window needs later, so this check must run before
    // SDL_CreateWindow.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    // These drivers start without an error but show nothing, so success above is not enough.
    if (name == "dummy" || name == "offscreen") return "the video driver is \"" + name + "\"";
    if (SDL_GetNumVideoDisplays() < 1) return "no screen is connected";
    return "";
}

// The largest window of the screen's shape that fits in most of the display.
ScreenSize windowSizeFor(ScreenSize screen) {
    // The starting values stand in if SDL cannot report the display. With them a 1368x1024 screen
    // gets the smaller of 1152/1368 (about 0.84) and 720/1024 (about 0.70), which makes a window
    // of 961x720.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    float scale = std::min(0.9f * static_cast<float>(usable.w) / static_cast<float>(screen.width),
                           0.9f * static_cast<float>(usable.h) / static_cast<float>(screen.height));
    // A screen smaller than the display is not enlarged; the lower limit of 1 keeps a very narrow
    // shape from rounding to 0.
    scale = std::min(scale, 1.0f);
    return {std::max(1, static_cast<int>(static_cast<float>(screen.width) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(screen.height) * scale))};
}

// The window's drawing area in pixels (more than its size in points on a high-density screen).
ScreenSize pixelSizeOf(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    return {std::max(1, w), std::max(1, h)};
}

// The window's mouse and touches as fingers: the mouse is finger 0, touches take 1, 2, ...
class PointerMapper {
public:
    // Keeps references and a bare pointer, so the session, target and window must outlive this
    // object.
    PointerMapper(Session& session, engine::WindowTarget& target, SDL_Window* window)
        : session_(session), target_(target), window_(window) {}

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events under this id. Dropping them keeps one
                // touch from arriving both as finger 0 and under its own number.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
                mouseDown_ = true;
                mousePosition_ = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                session_.liveInput(InputEvent::Kind::Down, 0, mousePosition_);
                break;
            case SDL_MOUSEMOTION:
                // Movement counts only while the button is held; plain hovering sends nothing to
                // the session.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
                mousePosition_ = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                session_.liveInput(InputEvent::Kind::Move, 0, mousePosition_);
                break;
            case SDL_MOUSEBUTTONUP:
                // After releaseAll the real button release may still arrive. `mouseDown_` is false
                // by then, so the session gets no second Up.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
                mouseDown_ = false;
                mousePosition_ = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                session_.liveInput(InputEvent::Kind::Up, 0, mousePosition_);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                touch(e.tfinger, e.type);
                break;
            default:
                break;
        }
    }

    // Lets go of everything held (the window lost the focus), as releases that are recorded too.
    void releaseAll() {
        // Uses the last known positions, as no pointer event supplies one here. A second call in a
        // row sends nothing, which matters when minimising also takes the focus away.
        if (mouseDown_) session_.liveInput(InputEvent::Kind::Up, 0, mousePosition_);
        mouseDown_ = false;
        for (auto& [id, finger] : fingers_) session_.liveInput(InputEvent::Kind::Up, finger.id, finger.position);
        fingers_.clear();
    }

private:
    // The number the session knows the finger by, and its latest position for releaseAll.
    struct Finger {
        int id;
        engine::Vec2 position;
    };

    engine::Vec2 fromWindow(float x, float y) const { return target_.windowToScreen({x, y}); }

    void touch(const SDL_TouchFingerEvent& t, Uint32 type) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // SDL gives touches as fractions of the window, so 0.5 in a window 800 wide becomes 400,
        // the same units as the mouse.
        engine::Vec2 position = fromWindow(t.x * static_cast<float>(w), t.y * static_cast<float>(h));
        auto it = fingers_.find(t.fingerId);
        if (type == SDL_FINGERDOWN) {
            if (it != fingers_.end()) return;
            // Takes the lowest free number: with 1 and 3 held, the next touch becomes 2. Numbers
            // stay small and are used again, whatever ids SDL hands out.
            int id = 1;
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.id == id; }))
                ++id;
            fingers_[t.fingerId] = {id, position};
            session_.liveInput(InputEvent::Kind::Down, id, position);
            return;
        }
        // Moves and releases of a finger that is not held are dropped, such as those still
        // arriving after releaseAll.
        if (it == fingers_.end()) return;
        it->second.position = position;
        if (type == SDL_FINGERMOTION) {
            session_.liveInput(InputEvent::Kind::Move, it->second.id, position);
        } else {
            session_.liveInput(InputEvent::Kind::Up, it->second.id, position);
            // Frees the number for the next touch; it must come after the Up, which still reads
            // the entry.
            fingers_.erase(it);
        }
    }

    Session& session_;
    engine::WindowTarget& target_;
    SDL_Window* window_;
    bool mouseDown_ = false;
    engine::Vec2 mousePosition_;
    // Keyed by SDL's own finger id; a finger is in here exactly while the session has its Down but
    // no Up.
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace

int runDesktop(engine::Engine& engine, const AppOptions& options) {
    if (std::string why = whyNoDisplay(); !why.empty()) {
        std::fprintf(stderr, "playhouse: no display to open a window on (%s); run without one: %s\n", why.c_str(),
                     headlessCommand(options).c_str());
        return 1;
    }
    Session session(engine, options);
    std::string error;
    if (!session.prepare(error)) {
        printError(error);
        return 1;
    }
    ScreenSize screen = session.wantedScreenSize();
    ScreenSize windowSize = windowSizeFor(screen);
    SDL_Window* window = SDL_CreateWindow("Playhouse", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowSize.width,
                                          windowSize.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "playhouse: the window cannot be opened (%s)\n", SDL_GetError());
        return 1;
    }
    int exitCode = 0;
    {
        engine::WindowTarget target(window, screen.width, screen.height);
        if (!target.valid()) {
            std::fprintf(stderr, "playhouse: the window cannot be drawn into (%s)\n", SDL_GetError());
            SDL_DestroyWindow(window);
            return 1;
        }
        auto& drawing = engine.system<engine::DrawingSystem>();
        // The drawing system now points at a local object, so each way out from here on sets it
        // back to nullptr.
        drawing.setTarget(&target);
        engine.system<engine::AudioSystem>().useMixer();
        // The screen takes the window's shape before the scene is built.
        session.windowResized(pixelSizeOf(window));
        if (!session.loadStartScene(error)) {
            printError(error);
            drawing.setTarget(nullptr);
            SDL_DestroyWindow(window);
            return 1;
        }
        // The target was made with the wanted size; from here on it follows the engine's screen.
        target.resize(engine.screen().width, engine.screen().height);

        PointerMapper pointers(session, target, window);
        bool fullScreen = false, quit = false;
        // Remembers the last orientation acted on, so the window is turned once per change and the
        // player may reshape it afterwards.
        engine::ScreenOrientation shownOrientation = engine.screen().orientation;
        const Uint64 ticksPerFrame = SDL_GetPerformanceFrequency() / 60;
        Uint64 nextFrame = SDL_GetPerformanceCounter();
        while (!quit && !session.finished()) {
            // An event that ends the background wait is put back, so the polling loop handles it
            // like the others. The 250 ms limit bounds how long a stop signal can go unnoticed.
            SDL_Event e;
            // In the background no frame is stepped: the loop sleeps until the app comes back.
            if (session.inBackground() && !stopSignalReceived() && SDL_WaitEventTimeout(&e, 250)) SDL_PushEvent(&e);
            while (SDL_PollEvent(&e)) {
                // The window closed (or the system asked the program to end): the game saves first.
                if (e.type == SDL_QUIT) quit = true;
                // A phone's home button or an incoming call; a minimised window is the same on a desktop.
                if (e.type == SDL_APP_WILLENTERBACKGROUND ||
                    (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
                    // Held fingers are let go first, so their Up events reach the session before
                    // it is told of the background.
                    pointers.releaseAll();
                    session.appChanged(AppChange::Background);
                }
                if (e.type == SDL_APP_DIDENTERFOREGROUND ||
                    (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED))
                    session.appChanged(AppChange::Foreground);
                // Key repeats are skipped: holding Escape gives one Back, and holding F11 does not
                // flicker between the modes.
                if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                    SDL_Keycode key = e.key.keysym.sym;
                    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) session.liveInput(InputEvent::Kind::Back, 0, {});
                    if (key == SDLK_F11) {
                        fullScreen = !fullScreen;
                        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                    }
                }
                // The release of a held button may go to another window once the focus is gone.
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointers.releaseAll();
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    session.windowResized(pixelSizeOf(window));
                // Sees each event, including those handled above; it ignores kinds that are not
                // mouse or touch.
                pointers.handle(e);
            }
            if (stopSignalReceived()) quit = true;
            if (quit) {
                // Told before the loop is left, and no further frame is stepped; session.finish
                // still runs below.
                session.appChanged(AppChange::Close);
                break;
            }
            if (session.inBackground()) {
                // Restarts the schedule, so the time spent in the background does not count as
                // lateness.
                nextFrame = SDL_GetPerformanceCounter();
                continue;
            }
            session.stepFrame();
            // A step can change the screen's size, so the target is matched again after each one.
            target.resize(engine.screen().width, engine.screen().height);
            // The game turned the screen: turn the window too, as a phone turns in the hand
            // (until it has, the scene is shown letterboxed in it).
            engine::ScreenOrientation orientation = engine.screen().orientation;
            if (orientation != shownOrientation) {
                shownOrientation = orientation;
                ScreenSize area = pixelSizeOf(window);
                bool wantsPortrait = orientation == engine::ScreenOrientation::Portrait;
                // Left alone when full screen, square or already the right way round. A 1250x936
                // window is turned when portrait is wanted, as 936 > 1250 is false.
                if (!fullScreen && area.width != area.height && (area.height > area.width) != wantsPortrait) {
                    engine::Vec2 reference = engine.referenceResolution();
                    ScreenSize turned = windowSizeFor(screenSizeFor(reference.x, reference.y, orientation));
                    // The new size comes back as a SIZE_CHANGED event, and the polling loop passes
                    // it to the session then.
                    SDL_SetWindowSize(window, turned.width, turned.height);
                    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
                }
            }
            // 60 frames a second; a late frame moves the schedule instead of hurrying to catch up.
            nextFrame += ticksPerFrame;
            // With a 1000 Hz counter a frame is 16 ticks. If the next is due at 116 and it is 110,
            // the loop sleeps 6 ms; at 150 the schedule moves to 150 and the following frame is
            // due at 166.
            Uint64 now = SDL_GetPerformanceCounter();
            if (now < nextFrame)
                SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / SDL_GetPerformanceFrequency()));
            else
                nextFrame = now;
        }
        // Gets the target while drawing is still connected to it, so the disconnection has to wait
        // until after this call. A failure here changes the exit code but the window is still
        // closed in the usual way.
        if (!session.finish(&target, error)) {
            printError(error);
            exitCode = 1;
        }
        drawing.setTarget(nullptr);
    }
    SDL_DestroyWindow(window);
    // Gives back the video subsystem that whyNoDisplay started.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return exitCode;
}

}  // namespace playhouse::app
