#pragma once
// Shows a child what to do in a game whose gesture is not plain to see: the hint picture (a hand
// that taps, flicks or swipes) is shown when the game starts and comes back after `idleSeconds`
// without a press on the game. With `hideOnPress` a press on the game hides it; without, the
// game hides it itself when a try counts (the basketball's throw, the football's kick), so a
// wrong swipe leaves it in view.
//
// Scene fields: `hint` (the picture's object, with its own animation), `idleSeconds` (default 5),
// `hideOnPress` (default true), `uiPressIsATry` (default false: a press on a UI element, the
// settings or a lost card's button, is no try at the game; true where the game's own buttons are
// UI, as the car's lane buttons).

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class GestureHint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hint;
    float idleSeconds = 5;
    bool hideOnPress = true;
    bool uiPressIsATry = false;

    static void reflect(engine::ClassBuilder<GestureHint>& c);

    void onStart() override;
    void frameStep() override;

private:
    float idle = 0;
};

}  // namespace playhouse
