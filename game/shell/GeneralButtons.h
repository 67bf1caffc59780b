#pragma once
// The list of a scene's own buttons and objects that a transition switches off, so that
// nothing can be tapped while the screen wipes away. It sits on the main camera.

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

namespace playhouse {

class GeneralButtons : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::SceneObject>> objects;

    static void reflect(engine::ClassBuilder<GeneralButtons>& c);
};

}  // namespace playhouse
