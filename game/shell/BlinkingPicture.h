#pragma once
// What BlinkEffect and BlinkEffectMesh share: one blink loop on a picture with a colour. The
// picture is hidden (white, alpha 0) for a random wait, shown (white, alpha 1) for another, and
// again, from the moment the loop starts. Each wait is drawn from the engine's random source,
// uniformly between its two ends (both ends possible, scaled seconds; a wait of no time at all
// lasts until the next frame).
//
// Scene fields (seconds): "hiddenSecondsMin", "hiddenSecondsMax" (how long the picture stays
// hidden), "shownSecondsMin", "shownSecondsMax" (how long it stays shown). Unset, both waits lie
// between 0 and 1 second: a star's twinkle. A character's eyelids are hidden while its eyes are
// open, so a natural blink is a long hidden wait (seconds) and a short shown one (a tenth or two).
//
// One loop at a time: `blinkEffect()` starts it again from the hidden state, stopping the one
// that ran before. The loop ends when the object is deactivated or destroyed, and keeps nothing
// worth saving.

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"

namespace playhouse {

class BlinkingPicture : public engine::Component {
public:
    float hiddenSecondsMin = 0;
    float hiddenSecondsMax = 1;
    float shownSecondsMin = 0;
    float shownSecondsMax = 1;

    // (Re)starts the blink loop (bound by name by scenes and animation events).
    void blinkEffect();

    // The last wait drawn, in seconds.
    float lastWait() const { return time; }
    // Whether a loop is running now (at most one is).
    bool isBlinking() const { return loop_.running(); }

protected:
    template <class T>
    static void reflectCommon(engine::ClassBuilder<T>& c) {
        c.field("hiddenSecondsMin", &T::hiddenSecondsMin)
            .limits(0, 3600)
            .field("hiddenSecondsMax", &T::hiddenSecondsMax)
            .limits(0, 3600)
            .field("shownSecondsMin", &T::shownSecondsMin)
            .limits(0, 3600)
            .field("shownSecondsMax", &T::shownSecondsMax)
            .limits(0, 3600)
            .method("blinkEffect", &T::blinkEffect);
    }

    // The picture to blink on the own object, or null (a warning is logged by the caller).
    virtual engine::Renderer* picture() = 0;
    // The class name for the warning when there is no picture.
    virtual const char* pictureKind() const = 0;

private:
    engine::Routine blinkLoop(engine::Ref<engine::Component> picture);

    float time = 0;
    engine::RoutineHandle loop_;
};

}  // namespace playhouse
