/*
 * Plays one random clip from `audio` when the popup starts, or logs a warning and stays silent
 * without a source or clips.
 */
#include "game/minigames/common/LostGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace playhouse {

void LostGame::reflect(engine::ClassBuilder<LostGame>& c) { c.field("audio", &LostGame::audio); }

void LostGame::onStart() {
    auto* source = sceneObject().getComponent<engine::AudioSource>();
    if (!source || audio.empty()) {
        engine::Log::warning(sceneObject().path() + ": LostGame needs an AudioSource and at least one clip");
        return;
    }
    // The result is used directly as an index, so the upper bound must be exclusive: 3 clips give
    // 0, 1 or 2.
    int index = engine::Platform::random().range(0, static_cast<int>(audio.size()));
    source->setClip(audio[static_cast<size_t>(index)]);
    source->play();
}

PLAYHOUSE_REGISTER_COMPONENT(LostGame)

}  // namespace playhouse
