/*
 * Keeps one process-wide state that the static methods read and change: the backend, the app
 * settings, the recorded requests and the services opened so far. The stored settings are opened
 * on demand in the folder dataDirectory() gives, so a call that may change that folder drops them
 * and the next settings() opens them anew. A link passes the LinkPass check, then the URL policy,
 * then the record, and only on the desktop backend reaches the opener.
 */
#include "engine/platform/Platform.h"

#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DesktopOpener.h"
#include "engine/platform/UrlPolicy.h"

namespace engine {

namespace {

// The headless data directory: a folder of this process under the system's temporary folder.
std::filesystem::path headlessDataDirectory() {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    return temp / ("playhouse-headless-" + std::to_string(::getpid()));
}

// The headless data directory starts empty (a folder left by an earlier process with the same
// id is cleared first) and is removed when the process ends.
struct HeadlessFolder {
    // Set once this process has claimed the folder. While it is false removeNow() does nothing, so
    // a process that never asked for the headless folder deletes nothing at exit.
    bool created = false;
    ~HeadlessFolder() { removeNow(); }
    void ensureFresh() {
        if (created) return;
        std::error_code ec;
        std::filesystem::remove_all(headlessDataDirectory(), ec);
        created = true;
    }
    void removeNow() {
        if (!created) return;
        std::error_code ec;
        std::filesystem::remove_all(headlessDataDirectory(), ec);
        created = false;
    }
};

struct PlatformState {
    PlatformBackend backend = PlatformBackend::Headless;
    AppSettings app;
    std::filesystem::path dataDirectoryOverride;
    std::unique_ptr<StoredSettings> settings;

    // When set, it wins over both backends, and no probe is made.
    std::optional<NetworkReachability> fixedReachability;
    NetworkReachability probedReachability = NetworkReachability::NotReachable;
    // Means something only while `probed` is true.
    std::chrono::steady_clock::time_point probedAt;
    bool probed = false;

    int vibrations = 0;
    std::vector<std::string> openedUrls;
    // A count, not a flag, so that when two passes overlap, the end of one does not cancel the
    // other.
    int linkPasses = 0;  // LinkPasses alive
    bool quitRequested = false;
    Random random;
};

// Built on the first call, so it is ready however early another static initialiser asks for it.
PlatformState& state() {
    static PlatformState s;
    return s;
}
HeadlessFolder& headlessFolder() {
    static HeadlessFolder c;
    return c;
}

// An override wins over either backend. This only works out the path; dataDirectory() creates the
// folder.
std::filesystem::path backendDataDirectory(const PlatformState& s) {
    if (!s.dataDirectoryOverride.empty()) return s.dataDirectoryOverride;
    if (s.backend == PlatformBackend::Desktop) return desktopDataDirectoryFromEnvironment(s.app.dataFolderName);
    return headlessDataDirectory();
}

// A link as it may appear in one log line.
std::string printable(std::string_view text) {
    // Control bytes become '?', so a line break inside a link cannot start a new log line; bytes
    // from 0x80 up, such as UTF-8 letters, stay as they are.
    std::string out;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    return out;
}

}  // namespace

PlatformBackend Platform::backend() { return state().backend; }

void Platform::useBackend(PlatformBackend backend) {
    PlatformState& s = state();
    if (s.backend == backend) return;
    s.backend = backend;
    // The two backends use different folders unless one is set by hand, and an old probe must not
    // answer for the new backend.
    s.settings.reset();
    s.probed = false;
    if (backend == PlatformBackend::Desktop) s.random.seed(std::random_device{}());
}

void Platform::resetForTests() {
    PlatformState& s = state();
    // The settings object goes first, so that it does not outlive the folder it was opened in.
    s.settings.reset();
    headlessFolder().removeNow();
    s = PlatformState{};
}

const AppSettings& Platform::appSettings() { return state().app; }

void Platform::setAppSettings(const AppSettings& settings) {
    PlatformState& s = state();
    // Compared before the assignment below overwrites the old name.
    bool folderChanged = settings.dataFolderName != s.app.dataFolderName;
    s.app = settings;
    if (folderChanged) s.settings.reset();
}

std::filesystem::path Platform::dataDirectory() {
    PlatformState& s = state();
    std::filesystem::path folder = backendDataDirectory(s);
    // Must run before the folder is created, since it deletes the whole tree on its first call. A
    // folder chosen through setDataDirectory is never cleared here.
    if (s.backend == PlatformBackend::Headless && s.dataDirectoryOverride.empty()) headlessFolder().ensureFresh();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::warning("The data directory " + folder.string() + " cannot be created (" + ec.message() + ")");
    return folder;
}

void Platform::setDataDirectory(const std::filesystem::path& folder) {
    PlatformState& s = state();
    s.dataDirectoryOverride = folder;
    s.settings.reset();
}

// The reference holds only until the settings are dropped (another backend, setDataDirectory, a
// new data folder name, resetForTests), so fetch it again rather than keep it.
StoredSettings& Platform::settings() {
    PlatformState& s = state();
    if (!s.settings) s.settings = std::make_unique<StoredSettings>(dataDirectory());
    return *s.settings;
}

NetworkReachability Platform::internetReachability() {
    PlatformState& s = state();
    if (s.fixedReachability) return *s.fixedReachability;
    if (s.backend == PlatformBackend::Headless) return NetworkReachability::NotReachable;
    // The loading screen asks every frame; the system is asked at most once a second.
    auto now = std::chrono::steady_clock::now();
    // A probe made at 10.0 s still answers at 11.0 s; the first call after that asks the system
    // again.
    if (!s.probed || now - s.probedAt > std::chrono::seconds(1)) {
        s.probedReachability = probeDesktopReachability();
        s.probedAt = now;
        s.probed = true;
    }
    return s.probedReachability;
}

void Platform::setInternetReachability(NetworkReachability reachability) { state().fixedReachability = reachability; }

void Platform::vibrate() { ++state().vibrations; }

int Platform::vibrationCount() { return state().vibrations; }

Platform::LinkPass::LinkPass() { ++state().linkPasses; }
Platform::LinkPass::~LinkPass() { --state().linkPasses; }

bool Platform::openUrl(std::string_view url) {
    PlatformState& s = state();
    // An empty reason means the link may open. Without a pass the policy is not even asked.
    std::string reason = s.linkPasses > 0 ? urlRefusalReason(url, s.app) : "no grown-up passed the gate";
    if (!reason.empty()) {
        Log::warning("Refused to open the link \"" + printable(url) + "\": " + reason);
        return false;
    }
    s.openedUrls.emplace_back(url);
    if (s.backend == PlatformBackend::Headless) return true;

    std::string target(url);
    // Every string starts with an empty prefix, so without the first test an empty storeLinkPrefix
    // would put the web prefix before every link.
    if (!s.app.storeLinkPrefix.empty() && target.starts_with(s.app.storeLinkPrefix))
        target = s.app.webStorePrefix + target.substr(s.app.storeLinkPrefix.size());
    std::string error;
    if (!launchDesktopOpener(target, &error)) {
        Log::warning("Could not open the link \"" + target + "\": " + error);
        return false;
    }
    return true;
}

const std::vector<std::string>& Platform::openedUrls() { return state().openedUrls; }

void Platform::quit() { state().quitRequested = true; }

bool Platform::quitRequested() { return state().quitRequested; }

Random& Platform::random() { return state().random; }

}  // namespace engine
