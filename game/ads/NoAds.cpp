/*
 * Treats a stored number other than 0 as ads off; writes only 1 or 0.
 */
#include "game/ads/NoAds.h"

#include "engine/platform/Platform.h"

namespace playhouse {

bool adsSwitchedOff() { return engine::Platform::settings().getInt(kNoAdsKey, 0) != 0; }

void setAdsSwitchedOff(bool off) { engine::Platform::settings().setInt(kNoAdsKey, off ? 1 : 0); }

}  // namespace playhouse
