#pragma once
// The platform's touch input as the game reads it, one frame at a time.
//
// The host (the desktop program, or a test) reports raw events with press/move/release; the
// engine turns them into the touch list at the beginning of each frame. Positions are screen
// pixels with the origin at the bottom left. On desktop the mouse is finger 0.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom left
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- fed by the host, any time between frames ----
    // A position that is not a finite number (NaN, infinity) is refused, whatever sent it: the
    // call returns false and the first such call logs one warning. A refused release still lifts
    // the finger, at its last position.
    bool pressFinger(int fingerId, Vec2 screenPosition);
    bool moveFinger(int fingerId, Vec2 screenPosition);
    bool releaseFinger(int fingerId, Vec2 screenPosition);
    // The platform took the touch away (e.g. a system gesture).
    void cancelFinger(int fingerId);
    void pressBackKey();
    // Releases and forgets every finger and key (scene changes in tests, window focus loss).
    void clear();

    // ---- read by the game during the frame ----
    // Touches in the order the fingers went down; index 0 is the first finger still listed.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }

    // The primary pointer (the mouse on desktop): the finger that went down while no other was
    // held. It is released when that finger lifts; a finger still down does not take over, so
    // the next press starts the pointer again.
    bool pointerPressedThisFrame() const { return pointerDown_; }
    bool pointerReleasedThisFrame() const { return pointerUp_; }
    bool pointerHeld() const { return pointerHeld_; }
    Vec3 pointerPosition() const { return {pointerPosition_.x, pointerPosition_.y, 0}; }

    bool backKeyPressedThisFrame() const { return backKey_; }
    // Something on top of the game (an ad over the screen) answered this frame's back key: the
    // game does not see it.
    void consumeBackKey() { backKey_ = false; }

    // What the UI event system found this frame (it runs before the pointer reports and the
    // frame steps): whether the primary pointer is over a UI element, and whether a UI element
    // is selected. Modules that react to presses in the world read these, so that a press on a
    // button never reaches the scene behind it.
    bool pointerOverUI() const { return pointerOverUI_; }
    bool uiElementSelected() const { return uiElementSelected_; }
    void setPointerOverUI(bool over) { pointerOverUI_ = over; }
    void setUIElementSelected(bool selected) { uiElementSelected_ = selected; }

    // When off, only the first finger is listed (fingers that go down while another is held are ignored).
    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Applies the events reported since the last frame, in order. Called by the engine at the start
    // of a frame. A lift right after a press, or a press right after a lift, of the same finger
    // waits for the next frame (with the events after it), so that every phase is seen.
    void beginFrame();

private:
    enum class RawKind { Down, Move, Up, Cancel };
    struct RawEvent {
        RawKind kind;
        int fingerId;
        Vec2 position;
        bool keepPosition = false;  // a release at the finger's last position
    };
    struct Finger {
        int fingerId;
        Vec2 position;
        Vec2 lastPosition;
        TouchPhase phase;
        bool moved = false;
    };

    std::vector<RawEvent> pending_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool pendingBack_ = false;
    bool pointerOverUI_ = false;
    bool uiElementSelected_ = false;
    bool backKey_ = false;
    bool multiTouch_ = true;
    bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
    Vec2 pointerPosition_;
    int pointerFinger_ = -1;
    bool reportedNonFinite_ = false;
};

}  // namespace engine
