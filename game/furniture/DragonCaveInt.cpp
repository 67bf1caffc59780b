/*
 * Polls for a tapped map target each frame and shows one dragon in place of the other. The tapped
 * object is recognised by its name, while the objects switched are the two references, so names
 * and references must agree in the scene.
 */
#include "game/furniture/DragonCaveInt.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/furniture/MapTaps.h"

namespace playhouse {

void DragonCaveInt::reflect(engine::ClassBuilder<DragonCaveInt>& c) {
    c.field("dragon1", &DragonCaveInt::dragon1).field("dragon2", &DragonCaveInt::dragon2);
}

void DragonCaveInt::frameStep() {
    engine::SceneObject* tapped = mapTargetPressedThisFrame(engine());
    if (!tapped) return;
    bool first = tapped->name() == "dragon 1";
    if (!first && tapped->name() != "dragon 2") return;
    // A tap on "dragon 1" makes `first` true: dragon1 goes inactive and dragon2 active.
    if (engine::SceneObject* d = dragon1.get()) d->setActive(!first);
    if (engine::SceneObject* d = dragon2.get()) d->setActive(first);
    engine::SceneObject* pop = engine().find("Pop");
    if (auto* source = pop ? pop->getComponent<engine::AudioSource>() : nullptr) source->play();
}

PLAYHOUSE_REGISTER_COMPONENT(DragonCaveInt)

}  // namespace playhouse
