/*
 * Finishes a pour in one call, looking up the objects it touches at that moment and keeping no
 * state between calls. Each lookup is checked on its own, so an unset cup or an absent component
 * skips only its own step and the rest still runs.
 */
#include "game/interaction/Kattle.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "game/interaction/CupController.h"
#include "game/interaction/Interactable.h"

namespace playhouse {

void Kattle::reflect(engine::ClassBuilder<Kattle>& c) {
    c.field("cup", &Kattle::cup).field("placingAreas", &Kattle::placingAreas).method("AfterAnimation", &Kattle::AfterAnimation);
}

void Kattle::AfterAnimation() {
    engine::SceneObject* freePlace = nullptr;
    // List order is the priority: the first place without a child wins, and empty references are
    // passed over.
    for (const auto& place : placingAreas)
        if (engine::SceneObject* p = place.get(); p && p->childCount() == 0) {
            freePlace = p;
            break;
        }
    // The child filled the kettle's places: ordinary play, so said but not warned about.
    if (!freePlace) engine::Log::info(sceneObject().path() + ": every place of the kettle is taken; it stays on the cup");

    engine::SceneObject* poured = cup.get();
    if (poured)
        if (auto* c = poured->getComponent<CupController>())
            if (engine::ParticleSystem* smoke = c->smokeParticles.get()) smoke->play();
    if (auto* anim = sceneObject().getComponent<engine::AnimationController>()) anim->setEnabled(false);
    if (poured)
        if (auto* cupThing = poured->getComponent<Interactable>()) cupThing->isAllowToDrag = true;
    if (freePlace) {
        // From here the place has a child, so later searches count it as taken until the kettle
        // leaves.
        sceneObject().setParent(freePlace, true);
        sceneObject().setLocalPosition({0, 0, 0});
    }
    if (auto* own = sceneObject().getComponent<Interactable>()) own->isAllowToDrag = true;
}

PLAYHOUSE_REGISTER_COMPONENT(Kattle)

}  // namespace playhouse
