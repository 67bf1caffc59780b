#pragma once
// The lives of a mini-game: the life icons that the scene places, in display order. A lost
// life hides the last icon and drops it from the list; the game is lost when the list is empty.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

struct MiniGameLives {
    // Takes one life. With `vibrate`, the device vibrates once when the settings panel allows
    // it. Returns true when this took the last life. With no icon left it does nothing and
    // returns false, so a late miss after the game is lost changes nothing.
    static bool TakeLife(std::vector<engine::Ref<engine::SceneObject>>& lifes, bool vibrate);

    // Whether the settings panel lets the games vibrate (on when there is no panel).
    static bool vibrationAllowed();
};

}  // namespace playhouse
