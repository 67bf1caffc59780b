#pragma once
// Playing the whole game as a child would, headless: the scenes of the content folder found by
// themselves (so a new place is covered the day it lands), the things on screen a finger can tap
// to get somewhere (enabled UI buttons, and the colliders of doors, map targets and other
// furniture that are not things to pick up), and taps on them through the input layer.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {

// Something a child can tap: where on the screen, and a key naming it ("button Menu/Play", ...).
struct TapTarget {
    std::string key;
    engine::Vec2 screen;
};

class WholeGameFixture : public ShellFixture {
protected:
    // The names of every scene file of content/scenes, sorted.
    static std::vector<std::string> sceneNames();

    // What can be tapped now: every enabled, interactable button whose middle is on the screen,
    // then every collider on the screen of an object that is not a thing to pick up (no
    // Interactable on it or above it) and not a placement area.
    std::vector<TapTarget> tapTargets();

    // Loads the scene on the screen it is played on (the loading screen turns the screen for the
    // portrait mini-games; a scene loaded directly gets the same).
    bool loadOnItsScreen(const std::string& scene);

    // Steps while the loading screen shows, at most `seconds`.
    void passThroughLoading(float seconds = 20);
};

}  // namespace playhouse::testing
