/*
 * Plays the opening or closing clip of the transition curtain by name on the object's
 * AnimationController. Both entries go through playState, which also copes with being called
 * before onStart has fetched the controller.
 */
#include "game/shell/SplashController.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace playhouse {

engine::Ref<SplashController> SplashController::instance;
namespace {
const bool resetRegistered = engine::StaticReset::add([] { SplashController::instance.reset(); });
}

void SplashController::reflect(engine::ClassBuilder<SplashController>& c) {
    c.field("openingAnimation", &SplashController::openingAnimation)
        .field("closingAnimation", &SplashController::closingAnimation);
    c.method("OpenSplash", &SplashController::OpenSplash).method("CloseSplash", &SplashController::CloseSplash);
}

// Set at creation rather than in onStart, so the curtain can already be found by a caller that
// acts before it has started.
void SplashController::onCreated() { instance = this; }

void SplashController::onStart() {
    animator = sceneObject().getComponent<engine::AnimationController>();
    OpenSplash();
}

void SplashController::playState(const AnimationClipRef& clip) {
    // A clip left unset means no animation and no warning; the warning below is for a missing
    // controller.
    if (!clip) return;
    // The curtain is asked before it started (a door in the first frame): take the controller now.
    if (!animator) animator = sceneObject().getComponent<engine::AnimationController>();
    if (engine::AnimationController* a = animator.get())
        a->play(clip->name());
    else
        engine::Log::warning("SplashController on \"" + sceneObject().path() + "\" has no animation controller");
}

void SplashController::OpenSplash() { playState(openingAnimation); }

void SplashController::CloseSplash() { playState(closingAnimation); }

PLAYHOUSE_REGISTER_COMPONENT(SplashController)

}  // namespace playhouse
