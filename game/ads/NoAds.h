#pragma once
// The grown-up's "no ads" choice, kept in the stored settings under "NoAds" (1: no ads for good,
// absent or 0: ads as usual) and read the way every stored setting is read: a missing or unreadable
// value means ads as usual. Only the switch behind the grown-up gate (NoAdsSwitch) changes it.

#include <string>

namespace playhouse {

inline constexpr const char* kNoAdsKey = "NoAds";

bool adsSwitchedOff();
void setAdsSwitchedOff(bool off);

}  // namespace playhouse
