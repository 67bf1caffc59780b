#pragma once
// The more-games panel of the menu: TurnOff shows the panel (the menu's buttons hide),
// TurnOn hides it again (the menu's buttons come back). It finds the menu on the main camera.
// A tap on one of the panel's game pictures (OpenMoreGames) opens the store's page of the maker's
// games behind the grown-up gate.

#include "engine/core/Reflection.h"

namespace playhouse {

class MoreGames : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<MoreGames>& c);

    void TurnOn();
    void TurnOff();
    void OpenMoreGames();
};

}  // namespace playhouse
