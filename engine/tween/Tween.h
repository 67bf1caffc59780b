#pragma once
// A handle to one running tween, to set it up right after it was started and to control it later:
//
//   tweenLocalPosition(cup, point, 0.25f).setEase(Ease::Linear).onComplete(*this, [this] { placed(); });
//
// Settings apply from the tween's next step, so set them in the statement that starts it.
// A handle is a small value; it goes stale (isActive() false, every call a no-op) once the
// tween has completed or was killed, and must not be used after its engine is gone.

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class TweenRunner;
class Tracked;

enum class LoopType {
    Restart,  // every loop runs again from the start value
    Yoyo,     // loops run forwards and backwards in turn
};

class Tween {
public:
    Tween() = default;

    Tween& setEase(Ease ease);
    // overshootOrAmplitude and period: see EaseShape.
    Tween& setEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // Seconds before the tween starts; its start value is read when the delay is over.
    Tween& setDelay(float seconds);
    // `count` runs in all (1 = once); -1 = forever. With Yoyo an even count ends on the start value.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    // Real time instead of scaled time: the tween runs on while the time scale is 0.
    Tween& setIndependentOfTimeScale(bool on = true);

    // Runs once when the last loop ends, in the frame it ends (after the final value is set).
    // Not run when the tween is killed without completing, or its target was destroyed.
    Tween& onComplete(std::function<void()> callback);
    // Runs each time one loop ends (the last one too, before onComplete).
    Tween& onStepComplete(std::function<void()> callback);
    // The callbacks are skipped once `owner` is destroyed (usually the component that asked).
    Tween& setCallbackOwner(const Tracked& owner);
    Tween& onComplete(const Tracked& owner, std::function<void()> callback) {
        return setCallbackOwner(owner).onComplete(std::move(callback));
    }

    // Stops the tween where it is; with `complete`, first sets the end value and runs onComplete.
    void kill(bool complete = false);
    void pause();
    void resume();

    // True until the tween completes or is killed (a paused tween is active).
    bool isActive() const;
    bool isPaused() const;
    // Seconds the tween has run, its delay included.
    float elapsed() const;

private:
    friend class TweenRunner;
    Tween(TweenRunner* runner, uint32_t index, uint32_t generation)
        : runner_(runner), index_(index), generation_(generation) {}

    TweenRunner* runner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
