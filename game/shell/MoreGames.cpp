/*
 * Swaps the menu's buttons and this panel by switching them in opposite directions. The menu's
 * buttons go on and off as whole objects, the panel only through its Image, Button and
 * AnimationController components, so its own object stays active. MainMenu::moreGamesOpen depends
 * on this when it reads an image's enabled state.
 */
#include "game/shell/MoreGames.h"

#include "engine/anim/AnimationController.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GrownUpGate.h"
#include "engine/ui/Image.h"
#include "game/shell/MainMenu.h"

namespace playhouse {

void MoreGames::reflect(engine::ClassBuilder<MoreGames>& c) {
    c.method("TurnOn", &MoreGames::TurnOn)
        .method("TurnOff", &MoreGames::TurnOff)
        .method("OpenMoreGames", &MoreGames::OpenMoreGames);
}

namespace {
template <class T>
void enableAll(engine::SceneObject& root, bool enabled) {
    for (T* c : root.getComponentsInChildren<T>()) c->setEnabled(enabled);
}
}  // namespace

void MoreGames::TurnOn() {
    // Without a menu on the main camera this step is skipped and the panel still switches.
    if (MainMenu* menu = MainMenu::onMainCamera())
        for (auto& b : menu->buttons)
            if (b) b->setActive(true);
    enableAll<engine::Image>(sceneObject(), false);
    enableAll<engine::Button>(sceneObject(), false);
    enableAll<engine::AnimationController>(sceneObject(), false);
}

void MoreGames::TurnOff() {
    if (MainMenu* menu = MainMenu::onMainCamera())
        for (auto& b : menu->buttons)
            if (b) b->setActive(false);
    // Enables every such component under the panel, including one that was disabled before TurnOn.
    enableAll<engine::Image>(sceneObject(), true);
    enableAll<engine::Button>(sceneObject(), true);
    enableAll<engine::AnimationController>(sceneObject(), true);
}

void MoreGames::OpenMoreGames() { engine::GrownUpGate::openLink(engine::Platform::appSettings().moreGamesLink()); }

PLAYHOUSE_REGISTER_COMPONENT(MoreGames)

}  // namespace playhouse
