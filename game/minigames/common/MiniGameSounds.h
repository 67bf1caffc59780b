#pragma once
// The feedback sounds of a mini-game, on the main camera's object of its scene: Applause() when
// the child did well, Missed() when a try failed. Both play through the audio source on the same
// object, so a new sound cuts off the one playing.
//
// How a mini-game uses the shared pieces of common/:
//   - MiniGameSounds on the main camera (with an AudioSource): MiniGameSounds::onMainCamera()
//     finds it; call Applause() / Missed().
//   - The lives: the scene places the life icons and lists them in the game's `lifes` field;
//     MiniGameLives::TakeLife(lifes, vibrate) hides the last icon and says whether the game is
//     now lost (the number of lives is the number of icons); it vibrates only when asked and the
//     settings panel's vibration switch is on.
//   - LostGame on the lost popup (with an AudioSource): activating the popup plays one of its
//     clips; its buttons are bound in the scene to the transitions (restart: the game's own
//     scene, home: "Arcade"), both through "Loading".
//   - MusicSources::playOnly(index): a game with music of its own plays its entry of the
//     settings panel's music sources (2 car race, 3 football, 4 whack-a-mole).
// The scene side is tools/scenegen/playscene/minigames.py (camera, lives_bar, lost_popup, shell).

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class MiniGameSounds : public engine::Component {
public:
    // Applause variants; one is chosen at random for each success.
    std::vector<AudioClipRef> audio;
    AudioClipRef missedSound;

    static void reflect(engine::ClassBuilder<MiniGameSounds>& c);

    // The one on the main camera's object of the current scene, or nullptr (logged).
    static MiniGameSounds* onMainCamera();

    void Applause();
    void Missed();

private:
    void playClip(const AudioClipRef& clip);
};

}  // namespace playhouse
