#pragma once
// A piece of a puzzle or of a plane to build: held, it is still (its animation off) and shows
// its indicator by alpha; back home it animates again and breathes (ScaleUpDownIndication).
// The moving and returning are SpringBackDrag's.

#include "game/furniture/SpringBackDrag.h"

namespace playhouse {

class ItemsDrag : public SpringBackDrag {
public:
    static void reflect(engine::ClassBuilder<ItemsDrag>& c);

protected:
    bool animateWhileHeld() const override { return false; }
};

}  // namespace playhouse
