#pragma once
// An obstacle (a name with "Hurdle") or a star (a name with "star") on the road. The car
// driving into it takes it off the road at once, so that it never counts twice: an obstacle
// flashes the car, vibrates and costs a life; a star sparkles and plays applause. Once it has
// been on screen, scrolling off screen removes it.

#include "engine/core/Reflection.h"

namespace playhouse {

class HandleHurdle : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<HandleHurdle>& c);

    void onBecameVisible() override;
    void onBecameInvisible() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    bool wasOnScreen() const { return canDestroy; }

private:
    bool canDestroy = false;
};

}  // namespace playhouse
