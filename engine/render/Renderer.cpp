/*
 * Supplies the scene fields and default answers that renderers share: an empty box at the object's
 * position, a drawn size and a sorting rank.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/WorldView.h"

namespace engine {

void Renderer::reflect(ClassBuilder<Renderer>& c) {
    c.field("sortingLayerName", &Renderer::sortingLayerName);
    c.field("sortingOrder", &Renderer::sortingOrder);
    c.field("color", &Renderer::color);
}
PLAYHOUSE_REGISTER_COMPONENT(Renderer)

Bounds Renderer::worldBounds() const {
    Vec3 p = sceneObject().worldPosition();
    return {{p.x, p.y, p.z}, {0, 0, 0}};
}

float Renderer::drawnPixels(const WorldView& view) const {
    Bounds b = worldBounds();
    // Calls the virtual worldBounds(), so an override changes this size too: 2 × 3 units at 100
    // pixels per unit give 300.
    return std::max(std::fabs(b.size.x), std::fabs(b.size.y)) * view.pixelsPerUnit;
}

int Renderer::sortingLayerRank() const { return Layers::sortingLayerRank(sortingLayerName); }

void Renderer::onCreated() {
    // Visibility reports need the drawing system even where nothing is drawn (headless tests).
    engine().system<DrawingSystem>();
}

}  // namespace engine
