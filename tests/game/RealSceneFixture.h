#pragma once
// A real scene of the game, entered as the program enters it, and played with the finger at
// world points while the camera is placed by hand: the helpers the tests of the kitchen, the
// bedroom, the playground, the caves and the ways between them share.

#include <string>

#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {

// Where a finger takes a character: on its body, above its feet.
inline constexpr engine::Vec2 kCharacterGrab{0, 1.2f};

class RealSceneFixture : public PlaySceneFixture {
protected:
    // Opens a scene as the program does and steps its first frame; what was logged before is
    // forgotten, and the scene must load with no warning and no error.
    void enter(const std::string& scene);
    // Steps until the game has moved on to `scene` (at most `seconds`); true when it has.
    bool stepUntilScene(const std::string& scene, float seconds = 4);
    // Pans so that world x is in the middle of the view.
    void lookAt(float x);
    void tapWorld(engine::Vec2 p) { tap(at(p.x, p.y)); }
    // True when the thing at `path` may be picked up now.
    bool draggable(const std::string& path);
    // Drags a character by its body (kCharacterGrab above its feet) so that its feet end at `feet`.
    void carryCharacter(const std::string& name, engine::Vec2 feet);
};

}  // namespace playhouse::testing
