/*
 * Redraws the line between two moving objects on each frame step, and leaves it untouched while
 * either end or the renderer is missing.
 */
#include "game/minigames/fishing/FishingLine.h"

#include "engine/render/LineRenderer.h"

namespace playhouse {

void FishingLine::reflect(engine::ClassBuilder<FishingLine>& c) {
    c.field("rodTip", &FishingLine::rodTip).field("hook", &FishingLine::hook);
}

void FishingLine::frameStep() {
    auto* line = sceneObject().getComponent<engine::LineRenderer>();
    if (!line || !rodTip || !hook) return;
    // Both points are world positions, so the renderer must not apply its own object's transform.
    line->useWorldSpace = true;
    line->setPositions({rodTip->worldPosition(), hook->worldPosition()});
}

PLAYHOUSE_REGISTER_COMPONENT(FishingLine)

}  // namespace playhouse
