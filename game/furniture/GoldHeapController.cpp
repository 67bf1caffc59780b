/*
 * Answers each press with a sound and a burst of particles. Start makes sure an audio source
 * exists when a clip is set, and the press then looks that source up again. Sound and spray are
 * independent, so either may be missing.
 */
#include "game/furniture/GoldHeapController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"

namespace playhouse {

void GoldHeapController::reflect(engine::ClassBuilder<GoldHeapController>& c) {
    c.field("coin", &GoldHeapController::coin)
        .field("followFinger", &GoldHeapController::followFinger)
        .field("audio", &GoldHeapController::audio);
}

void GoldHeapController::onStart() {
    auto* source = sceneObject().getComponent<engine::AudioSource>();
    // A source is added only when there is a clip for it; one placed in the scene without `audio`
    // keeps its own clip.
    if (!source && audio) {
        source = &sceneObject().addComponent<engine::AudioSource>();
        source->setPlayOnAwake(false);
    }
    if (source && audio) source->setClip(audio);
}

void GoldHeapController::onPress() {
    engine::Camera* camera = engine::Camera::main();
    engine::Vec3 world = camera ? camera->screenToWorldPoint(engine().input().pointerPosition()) : engine::Vec3{};
    if (auto* source = sceneObject().getComponent<engine::AudioSource>()) {
        // One clink a press: the clip as a one-shot, so that quick presses overlap.
        if (audio) source->playOneShot(audio);
        else source->play();
    }
    engine::ParticleSystem* spray = coin.get();
    if (!spray) return;
    // Only x and y follow the finger; z is fixed at 0 instead of taking the depth of the converted
    // point.
    if (followFinger) spray->sceneObject().setWorldPosition({world.x, world.y, 0});
    spray->play();
}

PLAYHOUSE_REGISTER_COMPONENT(GoldHeapController)

}  // namespace playhouse
