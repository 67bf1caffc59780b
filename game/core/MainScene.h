#pragma once
// Replaces the background-music object that survives scene loads with this scene's own, so the
// music of the scene starts again from its object.

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class MainScene : public engine::Component {
public:
    // The background-music object that currently survives scene loads.
    static engine::Ref<engine::SceneObject> BgMusic;
    // This scene's background-music object.
    engine::Ref<engine::SceneObject> bgMusicInstance;

    static void reflect(engine::ClassBuilder<MainScene>& c);

    void onCreated() override;
    void onStart() override;
};

}  // namespace playhouse
