/*
 * Follows one press at a time from pointer down to release and passes it to the object it began
 * on. step() finds the target through colliderUnder() and keeps it in pressed_; later frames
 * consult only that reference, so the drag goes on when the pointer leaves the collider.
 */
#include "engine/physics/PressReports.h"

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ComponentHooks.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RendererLookup.h"

namespace engine {

Collider2D* PressReports::colliderUnder(Vec2 screen) const {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    Vec2 world = camera->screenToWorldPoint({screen.x, screen.y, 0}).xy();
    std::vector<Collider2D*> under = engine_.system<Physics2D>().overlapPointAll(world, Layers::defaultRaycastMask());
    Collider2D* top = nullptr;
    DrawingRank topRank;
    for (Collider2D* c : under) {
        DrawingRank rank = drawingRankOf(c->sceneObject());
        // Only a strictly higher rank replaces the choice, so among equals, such as two colliders
        // on one object, the first in the list stays.
        if (!top || drawnAbove(rank, topRank)) {
            top = c;
            topRank = rank;
        }
    }
    return top;
}

void PressReports::step(Engine& engine) {
    const Input& input = engine.input();
    if (input.pointerPressedThisFrame()) {
        // Cleared first, so a press on the UI or on empty space leaves no earlier target to
        // receive drags.
        pressed_.reset();
        if (!input.pointerOverUI()) {
            Vec3 p = input.pointerPosition();
            if (Collider2D* c = colliderUnder({p.x, p.y})) {
                // Set before the callbacks, so pressedObject() already answers inside onPress().
                pressed_ = &c->sceneObject();
                callOnEnabledComponents(c->sceneObject(), [](Component& comp) { comp.onPress(); });
            }
        }
        // The frame of the press reports no drag or release; those start with the next step.
        return;
    }
    SceneObject* object = pressed_.get();
    if (!object) return;
    if (input.pointerHeld()) {
        callOnEnabledComponents(*object, [](Component& comp) { comp.onDrag(); });
    } else {
        // Cleared before the callbacks, so pressedObject() no longer names the object inside
        // onRelease(); the local pointer still reaches it.
        pressed_.reset();
        callOnEnabledComponents(*object, [](Component& comp) { comp.onRelease(); });
    }
}

// A scene change ends the press without an onRelease().
void PressReports::onSceneChanged(Engine&) { pressed_.reset(); }

}  // namespace engine
