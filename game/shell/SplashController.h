#pragma once
// The transition curtain of the play scenes: it plays its opening animation when the scene
// starts, and its closing animation when a door leads away:
//
//   if (SplashController* splash = SplashController::instance.get()) splash->CloseSplash();
//
// Neither waits for its animation. The object carries an AnimationController whose states
// are named like the two clips.

#include "engine/anim/AnimationController.h"
#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class SplashController : public engine::Component {
public:
    static engine::Ref<SplashController> instance;

    AnimationClipRef openingAnimation;
    AnimationClipRef closingAnimation;

    static void reflect(engine::ClassBuilder<SplashController>& c);

    void OpenSplash();
    void CloseSplash();

    void onCreated() override;
    void onStart() override;

private:
    void playState(const AnimationClipRef& clip);

    engine::Ref<engine::AnimationController> animator;
};

}  // namespace playhouse
