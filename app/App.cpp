#include "app/DataFolderCheck.h"
#include "app/DataFolderLock.h"
#include "app/Hosts.h"
#include "app/StopSignals.h"
#include "app/TerminalText.h"
#include "engine/ads/Ads.h"
#include "engine/ads/HouseAdsBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RasterCache.h"
#include "game/ads/HouseAdRules.h"

namespace playhouse::app {

namespace fs = std::filesystem;

int runApp(const AppOptions& options) {
    // The content folder, or its packed archive (what the phone build ships).
    std::string whyNoContent;
    auto content = engine::ContentFiles::open(options.contentDir, &whyNoContent);
    if (!content) {
        printError(whyNoContent + "; give the content folder or its archive with --content PATH");
        return 1;
    }
    // The scene state files and the settings go there: a folder that cannot take them would
    // lose what the child did, so it is refused before the game starts.
    if (!options.dataDir.empty()) {
        if (std::string why = whyNotADataFolder(options.dataDir); !why.empty()) {
            printError("--data-dir " + inQuotes(options.dataDir.string()) + ": " + why);
            return 1;
        }
    }
    // Headless runs keep the headless platform: a data folder of their own that is removed at
    // the end, no links opened, offline. The desktop uses the user's folders and the network.
    if (!options.headless) engine::Platform::useBackend(engine::PlatformBackend::Desktop);
    // The desktop shows our own house ads; headless runs keep the scripted ads backend.
    if (!options.headless)
        engine::Ads::useBackend(std::make_unique<engine::HouseAdsBackend>(playhouse::houseAdRules()));
    if (!options.dataDir.empty()) engine::Platform::setDataDirectory(options.dataDir);
    // The folder is settled: a second copy of the game on it stops here, before it writes anything.
    std::string lockProblem;
    std::optional<DataFolderLock> folderLock = DataFolderLock::take(engine::Platform::dataDirectory(), lockProblem);
    if (!folderLock) {
        printError(lockProblem);
        return 1;
    }

    // Every line goes to the log file; the terminal shows warnings and errors (all with --verbose).
    engine::Log::setTerminalLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    std::string why;
    if (!engine::Log::openFile(engine::Platform::dataDirectory() / "playhouse.log", &why))
        engine::Log::warning(why + "; the log goes to the terminal only");

    // Rasterised pictures are kept between runs where the data folder lasts.
    if (!options.headless || !options.dataDir.empty())
        engine::RasterCache::setFolder(engine::Platform::dataDirectory() / "cache" / "pictures");

    // Caught before the window opens, so that the window's library leaves them to us.
    catchStopSignals();
    int exitCode = 0;
    {
        engine::Engine engine(options.contentDir);
        exitCode = options.headless ? runHeadless(engine, options) : runDesktop(engine, options);
    }
    engine::Log::closeFile();
    return exitCode;
}

}  // namespace playhouse::app
