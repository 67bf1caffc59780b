#pragma once
// The kettle that pours tea: at the end of its "Put Tea" animation (an animation event calls
// AfterAnimation) the cup it poured into steams, both can be carried again and the kettle goes
// back to the first free place of `placingAreas`. With every place taken it stays on the cup,
// but both are still set free: a child is never left with a cup and kettle that cannot move.

#include <vector>

#include "engine/core/Reflection.h"

namespace playhouse {

class Kattle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cup;
    std::vector<engine::Ref<engine::SceneObject>> placingAreas;

    static void reflect(engine::ClassBuilder<Kattle>& c);

    void AfterAnimation();
};

}  // namespace playhouse
