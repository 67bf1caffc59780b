#pragma once
// Settings of the app itself: its package name, the links to its store listing and to its maker's
// other games, and the name of its data folder. Components build store links from these; they never spell them out.

#include <string>

namespace engine {

struct AppSettings {
    // The app's package name, as the store knows it.
    std::string packageName = "com.playhouse.pretendplay";
    // The store application's details link; the package name follows directly.
    std::string storeLinkPrefix = "market://details?id=";
    // The store's web listing page; the package name follows directly.
    std::string webStorePrefix = "https://play.google.com/store/apps/details?id=";
    // The store's page of the maker's other games (the more-games panel), and the maker's name there.
    std::string moreGamesPrefix = "https://play.google.com/store/apps/dev?id=";
    std::string developerId = "playhouse-studio";
    // Folder under the platform's per-user data folder that holds the app's files.
    std::string dataFolderName = "playhouse";

    std::string storeLink() const { return storeLinkPrefix + packageName; }
    std::string webStoreLink() const { return webStorePrefix + packageName; }
    std::string moreGamesLink() const { return moreGamesPrefix + developerId; }
};

}  // namespace engine
