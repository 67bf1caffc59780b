/*
 * Carries an item with the finger and sends it back to where the press found it. The press stores
 * the finger's offset, the position and the scale, the drag adds that offset to the pointer, and
 * the release starts the way back, which ends in OnMouseUpWokring. isColide gates the sequence:
 * drag, release and disable do nothing unless a press has set it. The camera's stop flag is static
 * and outside this class, so both release and disable clear it.
 */
#include "game/furniture/SpringBackDrag.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CameraController.h"
#include "game/furniture/ScaleUpDownIndication.h"

namespace playhouse {

namespace {
// Without a main camera this gives zero at press and drag alike, so the offset equals the item's
// own position and the item stays put in x and y.
engine::Vec3 pointerWorld(engine::Engine& engine, engine::Vec3 screenPoint) {
    engine::Camera* camera = engine::Camera::main();
    engine::Vec3 pointer = engine.input().pointerPosition();
    return camera ? camera->screenToWorldPoint({pointer.x, pointer.y, screenPoint.z}) : engine::Vec3{};
}
}  // namespace

void SpringBackDrag::onStart() {
    originalScale = sceneObject().localScale();
    if (showIndicator && !indicator())
        engine::Log::warning(sceneObject().path() + ": the drag item shows an indicator but `ind` has no sprite renderer");
}

engine::SpriteRenderer* SpringBackDrag::indicator() const {
    engine::SceneObject* o = ind.get();
    return o ? o->getComponent<engine::SpriteRenderer>() : nullptr;
}

void SpringBackDrag::setAllSprites(const char* layer, bool whiten) {
    for (auto* s : sceneObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (whiten) s->color = engine::Color::white();
        s->sortingLayerName = layer;
    }
}

void SpringBackDrag::setOwnAnimation(bool enabled) {
    if (!isAnimate) return;
    if (auto* anim = sceneObject().getComponent<engine::AnimationController>()) anim->setEnabled(enabled);
}

void SpringBackDrag::setHint(bool enabled) {
    if (auto* hint = sceneObject().getComponent<ScaleUpDownIndication>()) hint->setEnabled(enabled);
}

void SpringBackDrag::onPress() {
    if (isColide) return;
    isColide = true;
    CameraController::stop = true;  // the finger moves the item, not the view
    engine::SceneObject& self = sceneObject();
    engine::Vec3 p = pointerWorld(engine(), screenPoint);
    // Keeps the grabbed spot under the finger: item at x 5 and finger at 4 give offset 1, so a
    // finger moved to 7 puts the item at 8.
    offset = self.worldPosition() - p;
    originalPosition = self.worldPosition();
    engine::killTweens(self);  // the breathing hint among them, not completed
    // Read before the next line overwrites the scale. Only x is kept, so the return aims at one
    // number for the whole scale.
    assemblingScale = self.localScale().x;
    self.setLocalScale(originalScale);
    setAllSprites("Drag", /*whiten=*/true);
    if (showIndicator)
        if (auto* s = indicator()) s->color = engine::Color::white();
    setOwnAnimation(animateWhileHeld());
    setHint(false);
    pressExtras();
    ActionDownEvent.raise();
}

void SpringBackDrag::onDrag() {
    if (!isColide) return;
    engine::Vec3 p = pointerWorld(engine(), screenPoint);
    sceneObject().setWorldPosition({p.x + offset.x, p.y + offset.y, 0});
    ActionMoveEvent.raise();
}

void SpringBackDrag::onRelease() {
    if (!isColide) return;
    isColide = false;
    CameraController::stop = false;
    engine::SceneObject& self = sceneObject();
    // With the collider on, a press during the flight would store a mid-air position as the place
    // to return to.
    if (auto* collider = self.getComponent<engine::Collider2D>()) collider->setEnabled(false);
    returning = true;
    releaseExtras();
    if (isTranslate) {
        if (isAssembling) engine::tweenScale(self, assemblingScale, kReturnSeconds);
        engine::tweenPosition(self, originalPosition, kReturnSeconds).onComplete(*this, [this] { OnMouseUpWokring(); });
    } else {
        self.setWorldPosition(originalPosition);
        OnMouseUpWokring();
    }
    if (showIndicator)
        if (auto* s = indicator()) s->color = engine::Color{1, 1, 1, 0};
    // With isTranslate the listeners still find isResting() false here; after a jump back it is
    // already true.
    ActionUpEvent.raise();
}

void SpringBackDrag::onDisabled() {
    // An item that is not held must leave the pan flag alone, as another object may have set it.
    if (!isColide) return;
    isColide = false;
    CameraController::stop = false;
}

void SpringBackDrag::OnMouseUpWokring() {
    returning = false;
    if (auto* collider = sceneObject().getComponent<engine::Collider2D>()) collider->setEnabled(true);
    setAllSprites("Default", /*whiten=*/false);
    setOwnAnimation(!animateWhileHeld());
    setHint(true);
}

}  // namespace playhouse
