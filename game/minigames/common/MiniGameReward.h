#pragma once
// What a child sees when they did well in a game, on the main camera's object beside
// MiniGameSounds: a burst of stars where it happened, and a counter of the run's successes that
// a child can count: one picture per success (up to as many pictures as the scene gives), with
// the number beside them. The lost card shows the same count, so a child sees what they achieved
// before they play again.
//
// Scene fields:
//   burst          template of the star burst (an inactive particle system), copied per success
//   counterIcons   the counter's pictures, in order, hidden at start; the i-th shows from i+1 on
//   counterNumber  the count as a number (empty while it is 0)
//   cardIcons, cardNumber   the same on the lost card
//
// The count lives as long as the scene: a restart (the scene loaded again) counts from 0.

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace playhouse {

class MiniGameReward : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> burst;
    std::vector<engine::Ref<engine::SceneObject>> counterIcons;
    engine::Ref<engine::Text> counterNumber;
    std::vector<engine::Ref<engine::SceneObject>> cardIcons;
    engine::Ref<engine::Text> cardNumber;

    static constexpr float kPopSeconds = 0.45f;

    static void reflect(engine::ClassBuilder<MiniGameReward>& c);
    // The one on the main camera's object of the current scene, or nullptr.
    static MiniGameReward* onMainCamera();
    // A success at a world point: the reward of the current scene's game, when it has one.
    static void At(engine::Vec3 worldPosition);

    void onStart() override;

    // One more success at `worldPosition`: the stars burst there and the counter goes up.
    void Success(engine::Vec3 worldPosition);

private:
    void show(std::vector<engine::Ref<engine::SceneObject>>& icons, engine::Text* number, bool popNewest);

    int count = 0;
};

}  // namespace playhouse
