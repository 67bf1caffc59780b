#pragma once
// The loading screen ("Loading"): the bar fills in 2.5 seconds while the label counts up; when
// online the ad manager is asked once for an interstitial (once the bar is past 0.3), and the
// label and picture say an ad may come unless a grown-up switched the ads off. Then the
// screen darkens and the scene kept in NextButtonEventClick::nextScene is loaded. On the way to
// one of the four upright arcade mini-games the loading screen itself is upright.

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Assets.h"

namespace playhouse {

class LoadingBar : public engine::Component {
public:
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::Text> text;
    // The picture beside the bar: `loading` while offline, `loadingAd` while online.
    engine::Ref<engine::Image> loadingPicture;
    SpriteRef loading;
    SpriteRef loadingAd;

    static void reflect(engine::ClassBuilder<LoadingBar>& c);

    engine::Routine NextScene(std::string scene);

    bool isFilling() const { return check; }
    bool adAskedFor() const { return adShowed; }

    void onStart() override;
    void frameStep() override;

private:
    void showPicture(const SpriteRef& sprite);
    void fitOwnCanvasTo(engine::ScreenOrientation orientation);

    bool check = true;
    bool adShowed = false;
};

}  // namespace playhouse
