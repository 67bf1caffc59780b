/*
 * Polls the first object on a point and picks a character animation from its name. The check flag
 * makes the return to rest a single request, while the playing states are requested on each frame.
 */
#include "game/interaction/PlacingObjectDataEventHandler.h"

#include "engine/anim/AnimationController.h"

namespace playhouse {

void PlacingObjectDataEventHandler::reflect(engine::ClassBuilder<PlacingObjectDataEventHandler>& c) {
    c.field("character", &PlacingObjectDataEventHandler::character);
}

void PlacingObjectDataEventHandler::frameStep() {
    engine::SceneObject* point = sceneObject().child(0);
    if (!point) return;
    engine::SceneObject* who = character.get();
    auto* anim = who ? who->getComponent<engine::AnimationController>() : nullptr;
    // After a guitar is taken away, check is false: the first empty frame asks for the resting
    // state and sets it, and later empty frames do nothing.
    if (point->childCount() == 0) {
        if (!check) {
            check = true;
            if (anim) anim->play("Ideal Position");
        }
        return;
    }
    const std::string& held = point->child(0)->name();
    // Names must match exactly. Anything else leaves both the animation and check untouched.
    const char* state = held == "Guitar" ? "PlayGuitar" : held == "Baja" ? "PlayBaja" : nullptr;
    if (!state) return;
    if (anim) anim->play(state);  // the state already playing goes on
    check = false;
}

PLAYHOUSE_REGISTER_COMPONENT(PlacingObjectDataEventHandler)

}  // namespace playhouse
