#pragma once
// The tween runner: owns every running tween of an engine and steps them once a frame in the
// engine's "tweens" phase (after routines, before physics).
//
// Timing, at a fixed frame time: a tween advances by the frame's scaled time (or real time,
// see Tween::setIndependentOfTimeScale) in every frame after the one in which it was started,
// so a 0.25 s tween started in frame N (or between frames N and N + 1) ends in frame N + 15.
// Its value is written every frame it advances; a tween that ends sets exactly its end value
// and runs its completion in that same frame. Tweens ending in the same frame complete in the
// order they were started. A tween whose target (scene object or component) was destroyed
// stops silently: no further writes, no callbacks.
//
// Callbacks may start, kill, pause and resume tweens, including their own. Tweens started
// inside a callback first advance in the next frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class TweenRunner : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Tweens;

    explicit TweenRunner(Engine& engine);
    // The runner of an engine (created on first use).
    static TweenRunner& of(Engine& engine) { return engine.system<TweenRunner>(); }

    void step(Engine& engine) override;

    // Starts a tween of `target`'s value (reached through `access`) to `to` over `duration`
    // seconds, with the default ease (OutQuad), once, in scaled time.
    Tween start(Tracked& target, const TweenAccess& access, TweenValue to, float duration);
    // A jump of a Vec3 value (a local position): it moves to `to` while hopping `jumpCount`
    // times, each hop rising `jumpPower` above the straight line.
    Tween startJump(Tracked& target, const TweenAccess& access, Vec3 to, float jumpPower, int jumpCount,
                    float duration);

    // ---- by target (a scene object or a component; tweens of its components or children are apart) ----
    // Kills every tween of `target`; with `complete`, each first sets its end value and
    // completes. Returns how many were killed.
    int kill(const Tracked& target, bool complete = false);
    int pause(const Tracked& target);
    int resume(const Tracked& target);
    // Active tweens of `target` (paused ones included).
    int countOf(const Tracked& target) const;

    int activeCount() const;
    void killAll();

private:
    friend class Tween;

    enum class State : unsigned char { Free, Running, Paused, Finished };
    enum class Shape : unsigned char { Straight, Jump };

    struct Slot {
        uint32_t generation = 0;
        State state = State::Free;
        Shape shape = Shape::Straight;
        bool started = false;
        bool realTime = false;
        LoopType loopType = LoopType::Restart;
        Ease ease = kDefaultEase;
        EaseShape easeShape;
        int loops = 1;  // < 0: forever
        long bornFrame = 0;
        long loopsDone = 0;
        float duration = 0;
        float delay = 0;
        float jumpPower = 0;
        int jumpCount = 1;
        double elapsed = 0;

        Tracked* target = nullptr;
        std::shared_ptr<Life> targetLife;
        std::shared_ptr<Life> callbackOwnerLife;
        TweenAccess access;
        TweenValue from, to;
        std::function<void()> onComplete;
        std::function<void()> onStepComplete;
    };

    Slot* slotOf(const Tween& handle);
    const Slot* slotOf(const Tween& handle) const;
    Tween allocate(Tracked& target, const TweenAccess& access, TweenValue to, float duration);
    void advance(Slot& slot, double dt);
    // Writes the value at loop `loop` (0-based), normalised time `t` of that loop.
    void writeValue(Slot& slot, long loop, double t);
    // Ends the tween: with `complete`, sets the end value and runs the callbacks first.
    void finish(Slot& slot, bool complete);
    bool callbacksAllowed(const Slot& slot) const;
    void compact();

    Engine& engine_;
    std::deque<Slot> slots_;        // a deque: slots stay in place while callbacks add tweens
    std::vector<uint32_t> order_;   // live slots in the order they were started
    std::vector<uint32_t> free_;
    bool hasFinished_ = false;  // some slot waits to be cleared by compact()
};

}  // namespace engine
