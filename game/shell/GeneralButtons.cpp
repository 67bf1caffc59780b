/*
 * Registers the two lists under their names; the component has no behaviour of its own.
 */
#include "game/shell/GeneralButtons.h"

namespace playhouse {

void GeneralButtons::reflect(engine::ClassBuilder<GeneralButtons>& c) {
    c.field("buttons", &GeneralButtons::buttons);
    c.field("objects", &GeneralButtons::objects);
}

PLAYHOUSE_REGISTER_COMPONENT(GeneralButtons)

}  // namespace playhouse
