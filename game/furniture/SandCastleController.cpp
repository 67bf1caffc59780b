/*
 * Polls for a pressed map target each frame and picks the reaction by the name of the object hit,
 * playing opposite animations on two listed objects. No field records which of the two looks is
 * showing, so a repeated tap on the same object plays the same pair again. The audio source is
 * made ready in onStart and looked up again at the tap.
 */
#include "game/furniture/SandCastleController.h"

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/furniture/MapTaps.h"

namespace playhouse {

void SandCastleController::reflect(engine::ClassBuilder<SandCastleController>& c) {
    c.field("objects", &SandCastleController::objects)
        .field("audio", &SandCastleController::audio)
        .field("particles", &SandCastleController::particles);
}

void SandCastleController::onStart() {
    auto* source = sceneObject().getComponent<engine::AudioSource>();
    if (!source) {
        // Added only when the object brings no source of its own. An existing one keeps its other
        // settings, but its clip is replaced below in both cases.
        source = &sceneObject().addComponent<engine::AudioSource>();
        source->setPlayOnAwake(false);
    }
    source->setClip(audio);
    if (objects.size() < 2)
        engine::Log::warning(sceneObject().path() + ": SandCastleController needs the castle and the sand heap in `objects`");
}

// An index past the list, an empty entry or an object without a controller ends this quietly. With
// a single entry, play(0, ...) still works and play(1, ...) does nothing.
void SandCastleController::play(size_t index, const char* state) {
    engine::SceneObject* o = index < objects.size() ? objects[index].get() : nullptr;
    auto* anim = o ? o->getComponent<engine::AnimationController>() : nullptr;
    if (!anim) return;
    anim->setEnabled(true);
    anim->reset();
    anim->play(state);
}

void SandCastleController::puff() {
    if (engine::ParticleSystem* p = particles.get()) p->play();
}

void SandCastleController::frameStep() {
    engine::SceneObject* tapped = mapTargetPressedThisFrame(engine());
    if (!tapped) return;
    auto* source = sceneObject().getComponent<engine::AudioSource>();
    if (tapped->name() == "sand castle") {
        engine::Log::info("I am hit");
        if (source) source->play();
        puff();
        play(0, "Castle Destroy");
        play(1, "Build");
    } else if (tapped->name() == "sand layer") {
        puff();
        if (source) source->play();
        play(0, "Castle Build");
        play(1, "Mud Destroy");
    }
}

PLAYHOUSE_REGISTER_COMPONENT(SandCastleController)

}  // namespace playhouse
