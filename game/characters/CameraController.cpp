#include "game/characters/CameraController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/MainScript.h"
#include "game/core/UiQueries.h"

namespace playhouse {

engine::Ref<CameraController> CameraController::instance;
bool CameraController::stop = false;

namespace {
const bool resetRegistered = engine::StaticReset::add([] {
    CameraController::instance.reset();
    CameraController::stop = false;
});
constexpr float kCameraZ = -10;
}  // namespace

void CameraController::reflect(engine::ClassBuilder<CameraController>& c) {
    c.field("isTouchEnabled", &CameraController::isTouchEnabled)
        .field("minimum_CameraX", &CameraController::minimum_CameraX)
        .field("maximum_CameraX", &CameraController::maximum_CameraX)
        .field("onTouchMove", &CameraController::onTouchMove);
}

void CameraController::onCreated() {
    instance = this;
    isTouchEnabled = true;
}

void CameraController::onStart() {
    myCamera = engine::Camera::main();
    if (MainScript* dispatcher = MainScript::instance.get()) background = dispatcher->bgTransform;
    SetCameraRelatedSettings();
    // The place's first view is chosen for one screen; a wider one would show past the
    // background's side, where nothing is drawn, until the first pan.
    if (myCamera && background) {
        engine::SceneObject& cam = myCamera->sceneObject();
        cam.setWorldPosition({clampedX(cam.worldPosition().x), cam.worldPosition().y, cam.worldPosition().z});
    }
}

void CameraController::SetCameraRelatedSettings() {
    limitsScreen_ = {static_cast<float>(engine().screen().width), static_cast<float>(engine().screen().height)};
    engine::Camera* camera = myCamera.get();
    engine::SpriteRenderer* bg = background ? background->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!camera || !bg) {
        engine::Log::error("CameraController of \"" + sceneObject().path() + "\" needs the main camera and the background");
        return;
    }
    float s = camera->orthographicSize;
    float w = static_cast<float>(engine().screen().width);
    float h = static_cast<float>(engine().screen().height);
    float v = s * w / h;
    float bx = background->worldPosition().x;
    float bw = bg->worldBounds().size.x;
    minimum_CameraX = v + (bx - 0.5f * bw);
    maximum_CameraX = bx + 0.5f * bw - v;
}

float CameraController::clampedX(float wanted) const {
    // When the view is wider than the background the limits cross; the camera is then pinned.
    return wanted < minimum_CameraX ? minimum_CameraX : (wanted > maximum_CameraX ? maximum_CameraX : wanted);
}

void CameraController::frameStep() {
    // A window of another shape shows more or less of the place: the limits follow, and the
    // camera stays within them.
    const engine::Screen& screen = engine().screen();
    if (myCamera && background && limitsScreen_ != engine::Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)}) {
        SetCameraRelatedSettings();
        engine::SceneObject& cam = myCamera->sceneObject();
        cam.setWorldPosition({clampedX(cam.worldPosition().x), cam.worldPosition().y, cam.worldPosition().z});
    }
    const engine::Input& input = engine().input();
    if (input.pointerPressedThisFrame()) {
        OnTouchBegin(input.pointerPosition());
    } else if (input.pointerReleasedThisFrame()) {
        // The finger may have moved on in the frame it lifted: the scene follows it there first,
        // when the pan was following it (a press that something else took may free the lock on
        // this very frame, before the pan sees it).
        if (onTouchMove && followedLastFrame_) OnTouchMoved();
        OnTouchEnded();
    } else if (onTouchMove) {
        OnTouchMoved();
    }
}

engine::Vec3 CameraController::pressPoint() const {
    // The pointer may already have moved on in the frame it went down: the pan starts where the
    // finger touched, so that the scene stays under it.
    const engine::Input& input = engine().input();
    const engine::Vec3 now = input.pointerPosition();
    for (const engine::Touch& touch : input.touches())
        if (touch.phase == engine::TouchPhase::Began && touch.position == now.xy()) {
            const engine::Vec2 down = touch.position - touch.deltaPosition;
            return {down.x, down.y, 0};
        }
    return now;
}

void CameraController::OnTouchBegin(engine::Vec3 /*screenPosition*/) {
    if (pointerOverUI() || uiElementSelected() || stop) return;
    TouchStartingPosition = pressPoint();
    CameraStartingPostion = myCamera ? myCamera->sceneObject().worldPosition() : sceneObject().worldPosition();
    onTouchMove = true;
    followedLastFrame_ = false;
}

void CameraController::OnTouchMoved() {
    followedLastFrame_ = !stop;
    if (stop) return;
    engine::Camera* camera = myCamera.get();
    if (!camera) return;
    currentTouchPosition = engine().input().pointerPosition();
    float d = camera->screenToWorldPoint(currentTouchPosition).x - camera->screenToWorldPoint(TouchStartingPosition).x;
    float x = clampedX(CameraStartingPostion.x - d);
    engine::SceneObject& cam = camera->sceneObject();
    cam.setWorldPosition({x, cam.worldPosition().y, kCameraZ});
}

PLAYHOUSE_REGISTER_COMPONENT(CameraController)

}  // namespace playhouse
