#include "game/minigames/common/MusicSources.h"

namespace playhouse {

// Without a settings panel (a scene opened on its own) the music stays as it is.
void MusicSources::playOnly(int /*index*/) {}

}  // namespace playhouse
