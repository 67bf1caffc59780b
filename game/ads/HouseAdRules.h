#pragma once
// The house ads' frequency rules for this game: the menu and the loading screen are no play, and
// no full-screen ad comes while one of the mini-games (the four arcade games and fishing) is played.

#include "engine/ads/AdFrequency.h"

namespace playhouse {

inline engine::AdFrequencyRules houseAdRules() {
    engine::AdFrequencyRules rules;
    rules.shellScenes = {"MainMenu", "Loading"};
    rules.miniGameScenes = {"Basket Ball", "Car Game", "FootBall", "Wack A Mole", "Fishing"};
    return rules;
}

}  // namespace playhouse
