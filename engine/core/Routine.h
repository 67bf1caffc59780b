#pragma once
// Delayed routines as C++20 coroutines.
//
//   Routine Door::closeLater() {
//       co_await wait(0.05f);      // scaled seconds: stops while the time scale is 0
//       co_await waitReal(0.8f);   // real seconds: runs on while the game is paused
//       co_await nextFrame();
//       ...
//   }
//   startRoutine(closeLater());    // runs at once up to its first co_await
//
// A routine belongs to the scene object of the component that started it and ends (its frame is
// destroyed, locals included) when that object is destroyed or deactivated. Waiting routines are
// resumed in the frame's routine phase, after the frame steps. A wait of s seconds started at
// time t resumes in the first frame whose time reaches t + s.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

enum class WaitKind { None, Scaled, Real, NextFrame, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_ = nullptr;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) { return {{WaitKind::Scaled, seconds, {}}}; }
inline WaitAwaiter waitReal(float seconds) { return {{WaitKind::Real, seconds, {}}}; }
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
inline WaitAwaiter waitUntil(std::function<bool()> condition) { return {{WaitKind::Until, 0, std::move(condition)}}; }

struct RoutineState;
// Identifies a started routine, to stop it; empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
