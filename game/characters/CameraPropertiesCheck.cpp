/*
 * Zooms a camera until the left edge of the screen lines up with a marker in the scene. onStart
 * requests portrait and schedules the fitting a second later; the fitting puts two markers at the
 * screen's lower corners, then changes the orthographic size in small steps, measuring the left
 * marker again after each one.
 */
#include "game/characters/CameraPropertiesCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace playhouse {

namespace {
// Change of orthographic size per step. With a width-to-height ratio of 0.5 the left edge moves
// 0.005 units each time, which is also the most the fit can overshoot.
constexpr float kStep = 0.01f;
// The fitting stops after this many steps even if the marker is out of reach (a marker at the
// camera's centre can never be met by zooming).
constexpr int kMaxSteps = 100000;
}  // namespace

void CameraPropertiesCheck::reflect(engine::ClassBuilder<CameraPropertiesCheck>& c) {
    c.field("mainCam", &CameraPropertiesCheck::mainCam)
        .field("leftSide", &CameraPropertiesCheck::leftSide)
        .field("rightSide", &CameraPropertiesCheck::rightSide)
        .field("leftFinal", &CameraPropertiesCheck::leftFinal)
        .field("rightFinal", &CameraPropertiesCheck::rightFinal);
    c.method("RunAfterTime", &CameraPropertiesCheck::RunAfterTime);
}

void CameraPropertiesCheck::onStart() {
    engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
    invoke("RunAfterTime", 1.0f);
}

void CameraPropertiesCheck::RunAfterTime() {
    // Positions are measured through the main camera but the zoom is applied to mainCam, so the
    // loops rely on both being the same camera.
    engine::Camera* converter = engine::Camera::main();
    engine::Camera* cam = mainCam.get();
    if (!converter || !cam || !leftSide || !rightSide || !leftFinal) {
        engine::Log::error("CameraPropertiesCheck of \"" + sceneObject().path() + "\" is missing its camera or markers");
        return;
    }
    float w = static_cast<float>(engine().screen().width);
    auto placeMarkers = [&] {
        leftSide->setWorldPosition(converter->screenToWorldPoint({0, 0, 10}));
        rightSide->setWorldPosition(converter->screenToWorldPoint({w, 0, 10}));
    };
    placeMarkers();
    float target = leftFinal->worldPosition().x;
    int steps = 0;
    // An edge right of the target needs a wider view. With the camera at x 0, ratio 0.5 and size
    // 5, the edge is at -2.5; a target of -3 takes about 100 steps, to size 6.
    if (leftSide->worldPosition().x > target) {
        do {
            cam->orthographicSize += kStep;
            leftSide->setWorldPosition(converter->screenToWorldPoint({0, 0, 10}));
        } while (leftSide->worldPosition().x > target && ++steps < kMaxSteps);
    } else if (leftSide->worldPosition().x < target) {
        do {
            cam->orthographicSize -= kStep;
            leftSide->setWorldPosition(converter->screenToWorldPoint({0, 0, 10}));
        } while (leftSide->worldPosition().x < target && ++steps < kMaxSteps);
    }
    // The count rises only while the target is still unmet, so reaching the limit means the fit
    // failed.
    if (steps >= kMaxSteps)
        engine::Log::warning("CameraPropertiesCheck of \"" + sceneObject().path() + "\" could not reach its marker");
}

PLAYHOUSE_REGISTER_COMPONENT(CameraPropertiesCheck)

}  // namespace playhouse
