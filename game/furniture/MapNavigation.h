#pragma once
// Moving about the jungle map: the arrows and a sideways swipe lead to the neighbouring screens,
// the signs to the places beyond the map (the games corner, the playground, the caves). It goes
// through the scene's transition entries (NextButtonEventClick) when the scene has them, else
// loads the target directly. Signs whose place does not exist yet are hidden when the screen
// starts, so a child never taps a button that leads nowhere.

#include <string>

#include "engine/core/Reflection.h"

namespace playhouse {

class MapNavigation : public engine::Component {
public:
    std::string leftScene;   // the screen to the left, empty at the map's left end
    std::string rightScene;  // the screen to the right

    static void reflect(engine::ClassBuilder<MapNavigation>& c);

    void onStart() override;
    void frameStep() override;

    void GoLeft();
    void GoRight();
    // A neighbouring screen, directly (the map's own screens need no loading screen).
    void GoToScreen(std::string scene);
    // A place beyond the map, through the loading screen.
    void GoTo(std::string scene);

private:
    bool tracking = false;
    engine::Vec2 pressedAt;
    bool leaving = false;
};

}  // namespace playhouse
