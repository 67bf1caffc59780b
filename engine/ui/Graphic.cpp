/*
 * Exposes the scene fields shared by drawable UI elements and finds the RectTransform on the same
 * object at each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::reflect(ClassBuilder<Graphic>& c) {
    c.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return sceneObject().getComponent<RectTransform>(); }

PLAYHOUSE_REGISTER_COMPONENT(Graphic)

}  // namespace engine
