#pragma once
// The third screen of the jungle map: the caves. A tap on "Lion Cave" or "Dragon Cave" shows
// that cave's button (an ordinary button that leads inside), a second tap hides it again. Both
// buttons are hidden when the screen starts.

#include "engine/core/Reflection.h"

namespace playhouse {

class JungleP3 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> lionButton;
    engine::Ref<engine::SceneObject> dragonButton;

    static void reflect(engine::ClassBuilder<JungleP3>& c);

    void onStart() override;
    void frameStep() override;

private:
    bool switch1 = false;
    bool switch2 = false;
};

}  // namespace playhouse
