#pragma once
// A rewarded-ad loader of its own, kept in statics: the first RewardedVideo that starts in the
// process loads the ad one second later (its request carries the keyword "game"); ShowRewardedAd
// shows it when it has loaded. The reward is logged with the kind of scene it was earned in.

#include <memory>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/core/Reflection.h"

namespace playhouse {

enum class ActiveScene { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };

}  // namespace playhouse

template <>
struct engine::EnumNames<playhouse::ActiveScene> {
    static constexpr std::array values{std::pair{playhouse::ActiveScene::MainMenu, "MainMenu"},
                                       std::pair{playhouse::ActiveScene::Selection, "Selection"},
                                       std::pair{playhouse::ActiveScene::Level, "Level"},
                                       std::pair{playhouse::ActiveScene::Gameplay, "Gameplay"}};
};

namespace playhouse {

class RewardedVideo : public engine::Component {
public:
    static std::string MobRewardedVideoID;
    static std::string AltRewardedVideoID;
    static std::string RewardedInterstitialFinal;
    static std::string adUnitId;
    static std::shared_ptr<engine::Ad> rewardedAd;
    static bool FirstTimeFlag;
    static bool isLoaded;

    ActiveScene activeScene = ActiveScene::MainMenu;

    static void reflect(engine::ClassBuilder<RewardedVideo>& c);

    void CreateAndLoadRewardedAd();
    void ShowRewardedAd();
    static engine::AdRequest CreateAdRequest();

    void onStart() override;
};

}  // namespace playhouse
