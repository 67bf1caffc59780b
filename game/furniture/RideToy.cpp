/*
 * Carries a toy's ride from per-frame polling into tween callbacks. The toy owns the waiting flag
 * and the rider reference; startRideIfWaiting clears the one and fills the other, and the toy sets
 * the flag again once riderLeft or riderTappedThisFrame reports true. The rider's collider goes
 * off here, so the toy's `seated` part has to see to switching it on again.
 */
#include "game/furniture/RideToy.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace playhouse {

void startRideIfWaiting(engine::Component& toy, bool& waiting, engine::Ref<engine::SceneObject>& rider,
                        float snapSeconds, const std::string& state, std::function<void(engine::SceneObject&)> seated) {
    engine::SceneObject& self = toy.sceneObject();
    if (!waiting || self.childCount() == 0) return;
    // Cleared before the tween starts, so the next frame's call returns early instead of snapping
    // the same child again.
    waiting = false;
    engine::SceneObject& newRider = *self.child(0);
    rider = &newRider;
    setRiderCollider(newRider, false);
    // The callback holds a Ref because the rider can be destroyed during the snap; then `seated`
    // never runs.
    engine::Ref<engine::SceneObject> riderRef(newRider);
    engine::tweenLocalPosition(newRider, {0, 0, 0}, snapSeconds)
        .onComplete(toy, [riderRef, state, seated = std::move(seated)] {
            engine::SceneObject* r = riderRef.get();
            if (!r) return;
            if (auto* anim = r->getComponent<engine::AnimationController>()) {
                anim->reset();
                anim->play(state);
            }
            seated(*r);
        });
}

void setRiderCollider(engine::SceneObject& rider, bool enabled) {
    if (auto* collider = rider.getComponent<engine::Collider2D>()) collider->setEnabled(enabled);
}

bool riderTappedThisFrame(engine::Engine& engine, const engine::SceneObject& rider) {
    const engine::Input& input = engine.input();
    if (!input.pointerPressedThisFrame() || input.pointerOverUI()) return false;
    engine::Camera* camera = engine::Camera::main();
    auto* own = rider.getComponent<engine::Collider2D>();
    if (!camera || !own) return false;
    // The toy's own trigger lies under the rider too: any collider under the finger that is the
    // rider's counts, whichever the point query lists first.
    const engine::Vec2 point = camera->screenToWorldPoint(input.pointerPosition()).xy();
    for (engine::Collider2D* c : engine::Physics2D::current().overlapPointAll(point))
        if (c == own) return true;
    return false;
}

bool riderLeft(const engine::Ref<engine::SceneObject>& rider, const engine::SceneObject& toy) {
    // get() gives null both for a reference never set and for a destroyed rider; only the latter
    // has a life record.
    if (!rider.lifeRecord()) return false;  // no rider yet
    engine::SceneObject* r = rider.get();
    return r == nullptr || r->parent() != &toy;
}

}  // namespace playhouse
