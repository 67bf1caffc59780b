#pragma once
// The lost popup of a mini-game: when it is shown for the first time it plays one of its clips,
// chosen at random, through the audio source on its own object. Its restart and home buttons
// are plain UI buttons bound in the scene to the scene transitions.

#include <vector>

#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class LostGame : public engine::Component {
public:
    std::vector<AudioClipRef> audio;

    static void reflect(engine::ClassBuilder<LostGame>& c);

    void onStart() override;
};

}  // namespace playhouse
