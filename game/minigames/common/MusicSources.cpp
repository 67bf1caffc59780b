#include "game/minigames/common/MusicSources.h"

#include <string>

#include "engine/core/Log.h"
#include "game/shell/SettingPanel.h"

namespace playhouse {

// Without a settings panel (a scene opened on its own in a test) the music stays as it is.
void MusicSources::playOnly(int index) {
    SettingPanel* panel = SettingPanel::Instance();
    if (!panel) return;
    if (index < 0 || static_cast<size_t>(index) >= panel->bgSounds.size() || !panel->bgSounds[static_cast<size_t>(index)]) {
        engine::Log::warning("the settings panel has no music source " + std::to_string(index));
        return;
    }
    panel->playOnlyMusic(static_cast<size_t>(index));
}

}  // namespace playhouse
