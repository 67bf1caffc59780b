#pragma once
// The whack-a-mole game, on the main camera's object of the scene "Wack A Mole".
//
// Every 1 to 3 seconds a random hole may pop up its animal or its bomb (a hole whose item is up
// pops nothing); the item grows out of the hole in 0.2 s, stays up 1 to 4 s and sinks back in
// 0.7 s. A tap brings the hammer down on it (HammerHittingDetected, HammerHit): a hit animal
// shows its hurt face and applause plays, a hit bomb explodes and costs a life. After the last
// life the hammer and the lives bar go, and the lost popup comes 0.4 s later.

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

namespace playhouse {

class HoleData;

class WackMole : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> holes;
    // Ids of the holes whose item is up.
    std::vector<int> alreadyInScene;
    engine::Ref<engine::SceneObject> hammer;
    std::vector<engine::Ref<engine::SceneObject>> lifes;
    engine::Ref<engine::SceneObject> healthBar;
    engine::Ref<engine::ParticleSystem> explode;  // template of the explosion, inactive in the scene
    engine::Ref<engine::SceneObject> lostGame;
    bool gamePlay = false;

    // The music of this game among the settings panel's music sources.
    static constexpr int kMusicIndex = 4;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kLostDelay = 0.4f;

    static void reflect(engine::ClassBuilder<WackMole>& c);
    static WackMole* onMainCamera();

    void onStart() override;

    engine::Routine GenerateItem();
    void CheckHealth();
    void Lost();

    // The explosion of a struck bomb, centred one unit above it.
    void Explode(engine::Vec3 bombPosition);
    // The hole's id leaves alreadyInScene, so the hole may pop again.
    void HoleEmptied(int id);

private:
    void popUp(HoleData& hole, engine::SceneObject& item);
};

}  // namespace playhouse
