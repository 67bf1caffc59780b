#include "game/minigames/common/MusicSources.h"

#include <string>

#include "engine/core/Log.h"

namespace playhouse {

void MusicSources::playOnly(int index) {
    engine::Log::warning("no settings panel with music source " + std::to_string(index) + " in this scene");
}

}  // namespace playhouse
