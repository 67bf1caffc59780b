/*
 * Shows a swaying arrow towards the side where the camera can pan further, once per scene. onStart
 * hides both arrows and starts showOnce, which ends the cue when its time is up or the view has
 * been panned. A stored key made from the scene's name keeps it from returning.
 */
#include "game/shell/PlaceGoesOnCue.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StoredSettings.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CameraController.h"

namespace playhouse {

namespace {

// How far the camera moves before the cue counts the view as panned, in world units.
constexpr float kPanned = 0.3f;

}  // namespace

void PlaceGoesOnCue::reflect(engine::ClassBuilder<PlaceGoesOnCue>& c) {
    c.field("leftArrow", &PlaceGoesOnCue::leftArrow)
        .field("rightArrow", &PlaceGoesOnCue::rightArrow)
        .field("delaySeconds", &PlaceGoesOnCue::delaySeconds)
        .field("showSeconds", &PlaceGoesOnCue::showSeconds)
        .field("nudge", &PlaceGoesOnCue::nudge);
}

void PlaceGoesOnCue::onStart() {
    for (engine::SceneObject* arrow : {leftArrow.get(), rightArrow.get()})
        if (arrow) arrow->setActive(false);
    startRoutine(showOnce());
}

engine::Routine PlaceGoesOnCue::showOnce() {
    const std::string key = shownKey(engine().activeSceneName());
    if (engine::Platform::settings().getInt(key, 0) != 0) co_return;
    co_await engine::wait(delaySeconds);
    engine::Ref<engine::Camera> camera(engine::Camera::main());
    CameraController* pan = CameraController::instance.get();
    if (!camera || !pan) co_return;
    // With limits of -5 and 5 and the camera at -4, toRight is 9 and toLeft is 1, so the right
    // arrow is chosen; a tie also goes right.
    const float start = camera->sceneObject().worldPosition().x;
    // The side with more of the place beyond it.
    const float toRight = pan->maximum_CameraX - start, toLeft = start - pan->minimum_CameraX;
    if (std::fmax(toRight, toLeft) < kPanned) co_return;  // the whole place is in view
    const bool right = toRight >= toLeft;
    engine::Ref<engine::SceneObject> arrow = right ? rightArrow : leftArrow;
    if (!arrow) co_return;
    // Stored only once an arrow is sure to appear, so the early exits above leave the cue for a
    // later visit.
    engine::Platform::settings().setInt(key, 1);
    arrow->setActive(true);
    const float home = arrow->localPosition().x;
    engine::tweenLocalPositionX(*arrow, home + (right ? nudge : -nudge), 0.5f).setLoops(-1, engine::LoopType::Yoyo);
    float shown = 0;
    while (shown < showSeconds && std::fabs(camera->sceneObject().worldPosition().x - start) < kPanned) {
        co_await engine::nextFrame();
        shown += engine().time().deltaTime;
        // Either object may vanish during the awaited frame, and the loop condition reads the
        // camera next.
        if (!camera || !arrow) co_return;
    }
    // The endless tween must stop first, or it would move the arrow off its home position again.
    engine::killTweens(*arrow);
    arrow->setLocalPosition({home, arrow->localPosition().y, arrow->localPosition().z});
    arrow->setActive(false);
}

PLAYHOUSE_REGISTER_COMPONENT(PlaceGoesOnCue)

}  // namespace playhouse
