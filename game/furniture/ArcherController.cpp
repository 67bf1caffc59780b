#include "game/furniture/ArcherController.h"

#include "engine/anim/AnimationController.h"
#include "game/interaction/Interactable.h"

namespace playhouse {

void ArcherController::reflect(engine::ClassBuilder<ArcherController>& c) {
    c.field("check", &ArcherController::check)
        .field("archer", &ArcherController::archer)
        .field("bow", &ArcherController::bow)
        .method("Fired", &ArcherController::Fired)
        .method("FinishShot", &ArcherController::FinishShot);
}

void ArcherController::frameStep() {
    engine::SceneObject& self = sceneObject();
    if (!check || self.childCount() == 0) return;
    // Cleared at once, because the character stays parented here during the shot and would
    // otherwise start a new one every frame.
    check = false;
    if (engine::SceneObject* a = archer.get()) a->setActive(true);
    shooter_ = self.child(0);
    shooter_->setActive(false);
    if (auto* anim = bow ? bow->getComponent<engine::AnimationController>() : nullptr) {
        anim->setEnabled(true);
        anim->reset();
        anim->play("Archer 1");
    }
    invoke("Fired", kShotSeconds);
}

void ArcherController::Fired() {
    // The one who shot, even if something else was parented here meanwhile.
    engine::SceneObject* shooter = shooter_.get();
    // Falls back to the first child when the remembered reference no longer yields an object.
    if (!shooter && sceneObject().childCount() > 0) shooter = sceneObject().child(0);
    if (shooter) {
        shooter->setActive(true);
        if (auto* interactable = shooter->getComponent<Interactable>()) interactable->ResetMe();
    }
    if (engine::SceneObject* a = archer.get()) a->setActive(false);
    shooter_.reset();
    check = true;
}

void ArcherController::FinishShot() {
    // Between shots with nobody on the spot there is nothing to finish; a character let go on
    // the spot whose shot has not begun yet (the save lets go of what the finger holds) is sent
    // home as the shot would send it.
    if (check && sceneObject().childCount() == 0) return;
    cancelInvoke("Fired");
    Fired();
}

PLAYHOUSE_REGISTER_COMPONENT(ArcherController)

}  // namespace playhouse
