#pragma once
// The two triggers of a road tile, "Front Collider" and "Back Collider". When the car drives
// into the front one, the next tile (a copy of `bg`) is laid `addingBGValue` after the last one;
// when it drives into the back one, the oldest laid tile goes one second later.
//
// The road tile is laid out so that a tile's back trigger lies beyond its far end: the car
// reaches it once the tile is off screen, and the oldest laid tile is then that very tile. The
// first tile of the scene has no back trigger (it is not a laid tile). A back trigger reached
// with no laid tile left removes nothing.

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class GenerateBG : public engine::Component {
public:
    engine::Ref<engine::SceneObject> bg;  // the road-tile template

    static constexpr float kRemoveDelay = 1;

    static void reflect(engine::ClassBuilder<GenerateBG>& c);

    void onTriggerEnter(engine::Collider2D& other) override;

private:
    void layNextTile();
    void removeOldestTile();
};

}  // namespace playhouse
