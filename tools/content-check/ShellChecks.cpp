/*
 * Walks the buttons, settings panels, loading bars, wipes and menus of a loaded scene, hidden ones
 * included, and tests the references each depends on. Faults go to the engine's log as errors,
 * which the tool counts as problems, while the missing settings panel comes back as a line of text
 * that leaves the exit status alone. The scene is only read.
 */
#include "tools/content-check/ShellChecks.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/GameLoader.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/MainMenu.h"
#include "game/shell/SettingPanel.h"

namespace playhouse::contentcheck {

namespace {

// The transition entries whose argument is the scene to go to.
bool leadsToAScene(const std::string& method) {
    // The match is on the exact method name; a button call with another name is passed over,
    // whatever its argument.
    return method == "Effect" || method == "nextButtonClickEvent" || method == "goToNextScene" ||
           method == "nextButtonClickButtonWithoutLoading";
}

void problem(const std::string& file, const engine::Component& c, const std::string& what) {
    engine::Log::error(file + ": " + c.sceneObject().path() + ": " + what);
}

}  // namespace

void checkShell(engine::Engine& e, const std::string& file) {
    for (engine::Button* button : e.findComponents<engine::Button>(true))
        for (const engine::ButtonCall& call : button->onClickCalls) {
            if (!leadsToAScene(call.method)) continue;
            // An argument that is not a string becomes an empty target and is reported like an
            // unknown scene.
            std::string target = call.argument.is_string() ? call.argument.get<std::string>() : "";
            if (target.empty() || e.sceneFilePath(target).empty())
                problem(file, *button, "its " + call.method + " leads to \"" + target + "\", which is not a scene");
        }
    for (SettingPanel* panel : e.findComponents<SettingPanel>(true)) {
        // The list must be tested for emptiness before its first entry is read; only that first
        // entry is checked.
        if (panel->menuButton.empty() || !panel->menuButton[0]) problem(file, *panel, "the settings panel has no buttons");
        if (panel->bgSounds.empty() || !panel->bgSounds[0]) problem(file, *panel, "the settings panel has no music");
        if (!panel->canvas) problem(file, *panel, "the settings panel has no canvas scaler");
    }
    for (LoadingBar* bar : e.findComponents<LoadingBar>(true))
        if (!bar->fillBar || !bar->text) problem(file, *bar, "the loading bar needs its bar and its label");
    for (GameLoader* wipe : e.findComponents<GameLoader>(true))
        if (!wipe->sceneObject().getComponent<engine::Image>()) problem(file, *wipe, "the wipe has no image");
    for (MainMenu* menu : e.findComponents<MainMenu>(true)) {
        if (menu->logoParts.size() < 3) problem(file, *menu, "the menu needs three logo parts");
        if (!menu->exitPopup || !menu->privacyPolicyPopup) problem(file, *menu, "the menu needs its popups");
    }
}

std::vector<std::string> shellWarnings(engine::Engine& e, const std::string& file) {
    if (!e.findComponents<SettingPanel>(true).empty()) return {};
    return {file + ": no settings panel (add it with playscene.settings_panel.settings_panel(scene))"};
}

}  // namespace playhouse::contentcheck
