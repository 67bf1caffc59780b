#include "game/furniture/BackButtonScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/shell/ConfirmationPopup.h"
#include "game/shell/SettingPanel.h"

namespace playhouse {

void BackButtonScript::reflect(engine::ClassBuilder<BackButtonScript>& c) {
    c.field("goToSceneName", &BackButtonScript::goToSceneName);
}

void BackButtonScript::frameStep() {
    // One way out at a time: a door may already have taken the child out.
    if (!engine().input().backKeyPressedThisFrame() || stop || engine().sceneLoadUnderWay()) return;
    // While the settings panel is open or its home confirmation shows, the key is theirs: it
    // folds the panel or leaves the question as it is.
    const SettingPanel* panel = SettingPanel::Instance();
    const ConfirmationPopup* confirmation = ConfirmationPopup::instance.get();
    if ((panel && panel->openMenu) || (confirmation && confirmation->popup && confirmation->popup->activeSelf())) return;
    if (engine().sceneFilePath(goToSceneName).empty()) {
        engine::Log::warning("The back key leads to \"" + goToSceneName + "\", which is not a scene yet");
        return;
    }
    stop = true;
    if (StateSaverAndLoader::instance) StateSaverAndLoader::instance->SaveTheState();
    engine().loadSceneAsync(goToSceneName);
}

PLAYHOUSE_REGISTER_COMPONENT(BackButtonScript)

}  // namespace playhouse
