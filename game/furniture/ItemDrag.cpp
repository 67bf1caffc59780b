/*
 * Adds particles and sounds to the press and release of the spring-back drag. The base class
 * supplies the common fields, the indicator and the held flag, and this class fills in its hooks.
 * A release fades the sound out rather than cutting it, so a press has to undo a fade first.
 */
#include "game/furniture/ItemDrag.h"

#include "engine/audio/AudioTweens.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace playhouse {

void ItemDrag::reflect(engine::ClassBuilder<ItemDrag>& c) {
    reflectCommon(c);
    c.field("itemsToInteractWith", &ItemDrag::itemsToInteractWith)
        .field("particlesOnTap", &ItemDrag::particlesOnTap)
        .field("audioOnInteraction", &ItemDrag::audioOnInteraction);
}

void ItemDrag::frameStep() {
    // Compared first, so setActive is called only when the state changes.
    if (engine::SceneObject* o = ind.get())
        if (o->activeSelf() != isColide) o->setActive(isColide);
}

void ItemDrag::pressExtras() {
    if (engine::ParticleSystem* p = particlesOnTap.get()) p->play();
    if (engine::AudioSource* a = audioOnInteraction.get()) {
        engine::killTweens(*a);  // a fade of the last release must not silence this press
        // A finished fade leaves the volume at 0, so it is restored before playing.
        a->setVolume(1);
        a->play();
    }
    engine::SceneObject* drag = engine().find("Drag Sound");
    if (auto* source = drag ? drag->getComponent<engine::AudioSource>() : nullptr) source->play();
}

void ItemDrag::releaseExtras() {
    if (engine::ParticleSystem* p = particlesOnTap.get()) p->stop();
    if (engine::AudioSource* a = audioOnInteraction.get()) {
        // The callback runs after the fade, so it holds a reference it can check instead of the
        // raw pointer.
        engine::Ref<engine::AudioSource> ref(a);
        engine::tweenVolume(*a, 0, kFadeSeconds).onComplete(*this, [ref] {
            if (engine::AudioSource* s = ref.get()) s->stop();
        });
    }
}

PLAYHOUSE_REGISTER_COMPONENT(ItemDrag)

}  // namespace playhouse
