#pragma once
// Steers the car with a swipe, beside the lane buttons: a finger moved sideways on the road by
// `swipeFraction` of the screen's width moves the car one lane that way (as the button on that
// side does); a longer swipe goes on lane by lane. A press that begins on a UI element (a lane
// button, the settings) is no swipe. On the main camera's object, beside CarGame.

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace playhouse {

class SwipeSteering : public engine::Component {
public:
    float swipeFraction = 0.08f;

    static void reflect(engine::ClassBuilder<SwipeSteering>& c);

    void frameStep() override;

private:
    bool swiping = false;
    float fromX = 0;  // screen x where the swipe's current lane change is measured from
};

}  // namespace playhouse
