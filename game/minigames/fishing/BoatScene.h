#pragma once
// The fishing scene's fish: every 2 to 6 seconds a copy of the fish template enters from one of
// the two entry points, at a random depth, with a random picture, and swims to the other side.

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "game/core/Assets.h"

namespace playhouse {

class BoatScene : public engine::Component {
public:
    static constexpr float kLowestDepth = -4.48f;
    static constexpr float kHighestDepth = -2.63f;

    // Inactive in the scene; copies are made active.
    engine::Ref<engine::SceneObject> fishParent;
    std::vector<SpriteRef> fishSprites;
    // 0: "Point 1", 1: "Point 2".
    std::vector<engine::Ref<engine::SceneObject>> points;

    static void reflect(engine::ClassBuilder<BoatScene>& c);

    void onStart() override;
    engine::Routine GenerateFish();

    // The fish made last.
    engine::SceneObject* lastFish() const { return fish.get(); }

private:
    void makeFish();

    engine::Ref<engine::SceneObject> fish;
};

}  // namespace playhouse
