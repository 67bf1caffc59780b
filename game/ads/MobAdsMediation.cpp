/*
 * Registers a component that exposes no fields or methods to reflection.
 */
#include "game/ads/MobAdsMediation.h"

namespace playhouse {

PLAYHOUSE_REGISTER_COMPONENT(MobAdsMediation)

}  // namespace playhouse
