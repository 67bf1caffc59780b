#pragma once
// A tap reaction for something a child touches but does not carry (the kitchen's bear): a press
// on the collider of its own object plays `sound` and wiggles the object, a short rocking about
// its pivot that dies away over `wiggleDuration` seconds and ends at the rotation it started
// from. A new press during a wiggle starts it again. The object needs a 2D collider; it is not
// an Interactable, so the drag controller never picks it.

#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class TapReaction : public engine::Component {
public:
    // ---- scene values ----
    AudioClipRef sound;
    float wiggleAngle = 7;       // degrees of the first swing
    float wiggleDuration = 0.6f; // seconds
    int wiggleSwings = 3;        // back-and-forth swings in that time

    static void reflect(engine::ClassBuilder<TapReaction>& c);
    void onStart() override;
    void onPress() override;
    void frameStep() override;

    bool isWiggling() const { return wiggling_; }

private:
    float restAngle_ = 0;
    float elapsed_ = 0;
    bool wiggling_ = false;
};

}  // namespace playhouse
