#pragma once
// A tap reaction: what answers a child's tap on a thing, a person or a piece of furniture. The
// answer is a sound and a small motion of the object's own, ending where it began:
//   "wiggle": a rocking about its pivot that dies away (the kitchen's bear, a chair);
//   "squash": a squash and stretch about its pivot, as if it bounced (a cup, a person);
//   "hop":    a little jump up and back down (a palm tree, the sun on the map).
// The sound is `sound`, or one of `sounds` chosen at random and never the same twice in a row.
//
// When it answers: on a tap, when the finger comes up where it went down (within `kTapSlop`
// pixels), so that a press that moves (a drag, a swipe that pans the view) answers nothing. An
// object the drag controller carries (an Interactable that may be dragged, a person) was picked
// up and let go by that tap: its sound plays at once and its motion starts `kAfterDrop` seconds
// later, once the drop has put it back in its place. Anything else moves at once, unless the
// drag controller took up something else with that press (a person standing where a sofa is
// drawn over her is carried; the sofa stays still). A new press ends a motion at its rest.
// The object needs a 2D collider of its own (the engine reports presses to its components).

#include <vector>

#include "engine/core/Reflection.h"
#include "game/core/Assets.h"

namespace playhouse {

class TapReaction : public engine::Component {
public:
    // ---- scene values ----
    AudioClipRef sound;
    std::vector<AudioClipRef> sounds;
    std::string motion = "wiggle";  // "wiggle", "squash" or "hop"
    float wiggleAngle = 7;          // wiggle: degrees of the first swing
    float squashShare = 0.12f;      // squash: the first stretch, as a share of the size
    float hopHeight = 0.3f;         // hop: world units up at the top of the jump
    float wiggleDuration = 0.6f;    // seconds of the motion, whichever it is
    int wiggleSwings = 3;           // back-and-forth swings in that time (wiggle, squash)

    // Seconds from the finger's lift to the motion of a carried object: the drop resolves 0.05 s
    // after the lift and puts the object back first.
    static constexpr float kAfterDrop = 0.07f;
    // Screen pixels the finger may move between press and lift for it to be a tap.
    static constexpr float kTapSlop = 12;

    static void reflect(engine::ClassBuilder<TapReaction>& c);
    void onPress() override;
    void onRelease() override;
    void frameStep() override;

    // Ends a motion at once at its rest (a save records the object there); nothing when still.
    void Settle() { endMotion(); }

    bool isWiggling() const { return moving_; }
    // The sound of the last answer (nullptr before the first): what the tests of taps read.
    const engine::AudioClip* lastSound() const { return lastSound_; }

private:
    bool carried() const;
    void playSound();
    void startMotion();
    void endMotion();

    engine::Vec3 restEuler_{};
    engine::Vec3 restScale_{1, 1, 1};
    engine::Vec3 restPosition_{};
    engine::Vec3 pressedAt_{};
    float elapsed_ = 0;
    float delay_ = 0;
    bool moving_ = false;
    int lastIndex_ = -1;
    const engine::AudioClip* lastSound_ = nullptr;
};

}  // namespace playhouse
