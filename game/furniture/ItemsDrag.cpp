/*
 * Registers the component and publishes nothing beyond what reflectCommon sets up.
 */
#include "game/furniture/ItemsDrag.h"

namespace playhouse {

void ItemsDrag::reflect(engine::ClassBuilder<ItemsDrag>& c) { reflectCommon(c); }

PLAYHOUSE_REGISTER_COMPONENT(ItemsDrag)

}  // namespace playhouse
