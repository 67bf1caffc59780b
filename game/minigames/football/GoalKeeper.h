#pragma once
// A keeper of the football game. When it starts (the game chose and activated it), it tells the
// game which body is in play and one second later walks one unit to the left along the goal
// line, in three seconds, once.

#include "engine/core/Reflection.h"

namespace playhouse {

class GoalKeeper : public engine::Component {
public:
    static constexpr float kWalkDelay = 1;
    static constexpr float kWalkSeconds = 3;

    static void reflect(engine::ClassBuilder<GoalKeeper>& c);

    void onStart() override;
    void Walk();
};

}  // namespace playhouse
