#pragma once
// The platform services the game uses, behind one access point.
//
// Two backends exist. The headless one (the default, used by tests) does nothing outside the
// process: it records what was asked (links opened, vibrations, a quit request), lets tests
// set the network state, and keeps its data directory in a fresh temporary folder of its own
// that is removed when the process ends. The desktop program switches to the desktop backend
// at start: the data directory becomes the user's app data folder, links open with xdg-open,
// the network state is read from the system and the random source is seeded from the system.
// Both backends record the requests, so the desktop main loop reads quitRequested() too.
//
// Screen size, orientation and sleep timeout are the engine's (Engine::screen()); the
// multi-touch switch is the input's (Input::setMultiTouchEnabled).
//
// Main thread only. Tests call resetForTests() before each test.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AppSettings.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Random.h"
#include "engine/platform/StoredSettings.h"

namespace engine {

enum class PlatformBackend { Headless, Desktop };

class Platform {
public:
    // ---- backend ----
    static PlatformBackend backend();
    // Switches every service to that backend's behaviour (the recorded requests are kept).
    static void useBackend(PlatformBackend backend);
    // Every service back to its fresh headless state: default app settings, no recorded
    // requests, not reachable, the random source at its default seed, and an empty
    // headless data directory with no stored settings.
    static void resetForTests();

    // ---- the app's own settings (package name, store links, data folder name) ----
    static const AppSettings& appSettings();
    static void setAppSettings(const AppSettings& settings);

    // ---- files ----
    // The persistent data directory, created if missing (a failure is logged).
    static std::filesystem::path dataDirectory();
    // Uses `folder` instead (a command-line flag of the desktop program, or a test's folder);
    // an empty path returns to the backend's own folder. Stored settings are reopened there.
    static void setDataDirectory(const std::filesystem::path& folder);
    // The stored settings of the data directory, opened on first use.
    static StoredSettings& settings();

    // ---- network ----
    static NetworkReachability internetReachability();
    // Fixes the answer of internetReachability() (tests; the desktop program to play offline).
    static void setInternetReachability(NetworkReachability reachability);

    // ---- device ----
    // One short vibration (the headless and desktop backends only count them).
    static void vibrate();
    static int vibrationCount();

    // Every link leaves the app, so it opens only while a LinkPass is held: the grown-up gate
    // (engine/ui/GrownUpGate.h) holds one for the moment it hands over a link a grown-up let
    // through. A link asked for without one is refused with a log line.
    class LinkPass {
    public:
        LinkPass();
        ~LinkPass();
        LinkPass(const LinkPass&) = delete;
        LinkPass& operator=(const LinkPass&) = delete;
    };

    // Opens a link in the system's browser or store application. Only the links of UrlPolicy.h
    // are opened, and only while a LinkPass is held; anything else is refused with a log line.
    // Returns true when the link was handed over. On desktop a store-application link opens the
    // store's web page instead.
    static bool openUrl(std::string_view url);
    // Every link that was handed over, in order.
    static const std::vector<std::string>& openedUrls();

    // Asks the app to end; the main loop ends after the current frame.
    static void quit();
    static bool quitRequested();

    // ---- random numbers ----
    static Random& random();
};

}  // namespace engine
