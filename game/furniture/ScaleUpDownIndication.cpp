/*
 * Starts an endless shrink-and-grow tween on a drag item whenever the component is enabled,
 * measured from the item's stored scale and not from its current one.
 */
#include "game/furniture/ScaleUpDownIndication.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/furniture/SpringBackDrag.h"

namespace playhouse {

void ScaleUpDownIndication::reflect(engine::ClassBuilder<ScaleUpDownIndication>&) {}

void ScaleUpDownIndication::onEnabled() {
    auto* item = sceneObject().getComponent<SpringBackDrag>();
    if (!item) {
        engine::Log::warning(sceneObject().path() + ": ScaleUpDownIndication needs a drag item on its object");
        return;
    }
    engine::Vec3 s = item->originalScale;
    // An original scale of (1, 1, 1) swings between that and (0.95, 0.95, 1). Disabling the
    // component does not end the tween: SpringBackDrag::onPress kills it.
    engine::tweenScale(sceneObject(), {s.x - 0.05f, s.y - 0.05f, 1}, kHalfBreathSeconds).setLoops(-1, engine::LoopType::Yoyo);
}

PLAYHOUSE_REGISTER_COMPONENT(ScaleUpDownIndication)

}  // namespace playhouse
