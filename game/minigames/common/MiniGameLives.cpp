/*
 * Keeps the count of lives in the caller's own icon list, which TakeLife shortens, and asks the
 * settings panel about vibration.
 */
#include "game/minigames/common/MiniGameLives.h"

#include "engine/platform/Platform.h"
#include "game/shell/SettingPanel.h"

namespace playhouse {

bool MiniGameLives::vibrationAllowed() {
    SettingPanel* panel = SettingPanel::Instance();
    return !panel || panel->vibration;
}

bool MiniGameLives::TakeLife(std::vector<engine::Ref<engine::SceneObject>>& lifes, bool vibrate) {
    // Icons destroyed by the scene do not count as lives.
    std::erase_if(lifes, [](const engine::Ref<engine::SceneObject>& r) { return !r; });
    if (lifes.empty()) return false;
    if (vibrate && vibrationAllowed()) engine::Platform::vibrate();
    lifes.back()->setActive(false);
    lifes.pop_back();
    // True just once per game: with three icons, successive calls return false, false, true, then
    // false from the check above.
    return lifes.empty();
}

}  // namespace playhouse
