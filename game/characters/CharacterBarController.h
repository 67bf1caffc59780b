#pragma once
// The character bar: the strip at the bottom of a play scene that holds the characters which are
// not out in the scene, each standing at one of its standing points (a standing point holds its
// character as its first child).
//
// So far this class holds what a character needs of the bar when it goes back there: the
// standing points, the scale of a character in the open bar, and the search for the nearest free
// standing point. Opening, closing, scrolling and taking dropped characters are built on top of
// it. A scene without a bar leaves `instance` empty, and characters then never go back to a bar.

#include <vector>

#include "engine/core/Reflection.h"

namespace playhouse {

class CharacterBarController : public engine::Component {
public:
    // The bar of the current scene; empty in a scene without one.
    static engine::Ref<CharacterBarController> instance;

    // ---- scene values ----
    std::vector<engine::Ref<engine::SceneObject>> arrayOfStandingPoints;
    // Scale of a character in the open bar (also given to characters sent back to it).
    float CharacterScalingUpFactor = 0.7f;

    static void reflect(engine::ClassBuilder<CharacterBarController>& c);

    void onCreated() override;

    // Index of the standing point nearest to `objectDragged` among the free ones (an occupied
    // point counts as 100 units away): point 0 when every point is occupied or there are none.
    int FindTheNearestChild_WithoutParent(engine::SceneObject* objectDragged);
};

}  // namespace playhouse
