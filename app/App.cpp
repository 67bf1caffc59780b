#include <cstdio>

#include "app/Hosts.h"
#include "engine/ads/Ads.h"
#include "engine/ads/HouseAdsBackend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace playhouse::app {

int runApp(const AppOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.contentDir, ec)) {
        std::fprintf(stderr, "playhouse: no content folder at %s; give one with --content DIR\n",
                     options.contentDir.string().c_str());
        return 1;
    }
    // Headless runs keep the headless platform: a data folder of their own that is removed at
    // the end, no links opened, offline. The desktop uses the user's folders and the network.
    if (!options.headless) engine::Platform::useBackend(engine::PlatformBackend::Desktop);
    // The desktop shows our own house ads; headless runs keep the scripted ads backend.
    if (!options.headless) engine::Ads::useBackend(std::make_unique<engine::HouseAdsBackend>());
    if (!options.dataDir.empty()) engine::Platform::setDataDirectory(options.dataDir);

    engine::Engine engine(options.contentDir);
    return options.headless ? runHeadless(engine, options) : runDesktop(engine, options);
}

}  // namespace playhouse::app
