#pragma once
// A placeholder of the mediation set-up: its start and frame step do nothing.

#include "engine/core/Reflection.h"

namespace playhouse {

class MobAdsMediation : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<MobAdsMediation>&) {}
};

}  // namespace playhouse
