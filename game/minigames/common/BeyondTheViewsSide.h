#pragma once
// Keeps its object just beyond the left or the right side of the main camera's view, whatever
// the screen's shape: where things that cross the screen begin and end (the fishing lake's fish
// enter at one side and leave at the other), so that on a wide phone they neither pop into view
// in the open nor vanish before the edge. Only x changes; y and z stay as the scene put them.
//
// Scene fields: `side` (-1 the left side, 1 the right), `margin` (world units beyond the edge:
// enough for the whole picture of what starts there to be out of sight).
// Placed when created, when the scene starts and whenever the screen's size changes.

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace playhouse {

class BeyondTheViewsSide : public engine::Component {
public:
    int side = 1;
    float margin = 1;

    static void reflect(engine::ClassBuilder<BeyondTheViewsSide>& c);

    void onCreated() override;
    void onStart() override;
    void frameStep() override;

private:
    void place();

    engine::Vec2 placedFor_;  // the screen size the object was placed for
};

}  // namespace playhouse
