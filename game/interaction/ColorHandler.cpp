/*
 * Registers the component and binds its three feeding values by name; the drop code reads them,
 * and nothing here acts.
 */
#include "game/interaction/ColorHandler.h"

namespace playhouse {

void ColorHandler::reflect(engine::ClassBuilder<ColorHandler>& c) {
    c.field("eatingParticles", &ColorHandler::eatingParticles)
        .field("myColor", &ColorHandler::myColor)
        .field("character", &ColorHandler::character);
}

PLAYHOUSE_REGISTER_COMPONENT(ColorHandler)

}  // namespace playhouse
