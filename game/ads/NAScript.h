#pragma once
// Keeps its scene object (the native ad's canvas) alive across scene loads: the first one
// survives, later copies remove themselves at once.

#include "engine/core/Reflection.h"

namespace playhouse {

class NAScript : public engine::Component {
public:
    static engine::Ref<NAScript> instance;

    static void reflect(engine::ClassBuilder<NAScript>&) {}

    void onCreated() override;
};

}  // namespace playhouse
