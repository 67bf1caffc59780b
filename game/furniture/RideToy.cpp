#include "game/furniture/RideToy.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

namespace playhouse {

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
    if (!rider.lifeRecord()) return false;  // no rider yet
    engine::SceneObject* r = rider.get();
    return r == nullptr || r->parent() != &toy;
}

}  // namespace playhouse
