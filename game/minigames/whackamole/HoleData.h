#pragma once
// One hole of the whack-a-mole field: its distinct id, its animal (a child named "Animal" whose
// children 0 and 1 are two face parts) and its bomb (a child named "bomb"), and the pictures of
// the animal's hurt face.

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "game/core/Assets.h"

namespace playhouse {

class HoleData : public engine::Component {
public:
    int id = 0;
    engine::Ref<engine::SceneObject> animal;
    engine::Ref<engine::SceneObject> bomb;
    // Hurt pictures: 0 the body, 1 face part 1, 2 face part 0.
    std::vector<SpriteRef> damagedAnimal;
    // Taken at start: 0 the body, 1 face part 0, 2 face part 1.
    std::vector<SpriteRef> originalAnimal;
    // Taken at start: the animal, then the bomb.
    std::vector<engine::Ref<engine::SceneObject>> itemsToGenerate;

    static void reflect(engine::ClassBuilder<HoleData>& c);

    void onStart() override;

    // Gives the animal its normal look again.
    void showNormalFace();
    // Gives the animal its hurt look.
    void showHurtFace();
};

}  // namespace playhouse
