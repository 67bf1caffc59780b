/*
 * Finds the sound component through the main camera and plays its clips on the AudioSource beside
 * it. Applause picks a variant and Missed has a single clip; both end in playClip, which logs a
 * warning instead of playing when the source or clip is missing.
 */
#include "game/minigames/common/MiniGameSounds.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace playhouse {

void MiniGameSounds::reflect(engine::ClassBuilder<MiniGameSounds>& c) {
    c.field("audio", &MiniGameSounds::audio).field("missedSound", &MiniGameSounds::missedSound);
    c.method("Applause", &MiniGameSounds::Applause).method("Missed", &MiniGameSounds::Missed);
}

MiniGameSounds* MiniGameSounds::onMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    // A scene without a main camera takes the same path as a camera without the component: a
    // warning and nullptr, which callers must check.
    MiniGameSounds* sounds = camera ? camera->sceneObject().getComponent<MiniGameSounds>() : nullptr;
    if (!sounds) engine::Log::warning("no MiniGameSounds on the main camera of this scene");
    return sounds;
}

void MiniGameSounds::Applause() {
    engine::Log::info("Played");
    // Must come before the draw, since an empty list has no valid index to pick.
    if (audio.empty()) {
        engine::Log::warning(sceneObject().path() + ": MiniGameSounds has no applause clips");
        return;
    }
    int index = engine::Platform::random().range(0, static_cast<int>(audio.size()));
    playClip(audio[static_cast<size_t>(index)]);
}

void MiniGameSounds::Missed() { playClip(missedSound); }

void MiniGameSounds::playClip(const AudioClipRef& clip) {
    auto* source = sceneObject().getComponent<engine::AudioSource>();
    if (!source || !clip) {
        engine::Log::warning(sceneObject().path() + ": MiniGameSounds needs an AudioSource and its clips");
        return;
    }
    source->setClip(clip);
    source->play();
}

PLAYHOUSE_REGISTER_COMPONENT(MiniGameSounds)

}  // namespace playhouse
