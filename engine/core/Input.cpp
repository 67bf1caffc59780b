#include "engine/core/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// One line for the first refused position; a source that sends them sends many.
void reportRefused(bool& reported, const char* what, Vec2 p) {
    if (reported) return;
    reported = true;
    Log::warning(std::string("input: a finger ") + what + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                 ") is not a finite position and is ignored (further ones silently)");
}

}  // namespace

bool Input::pressFinger(int fingerId, Vec2 p) {
    if (!finite(p)) {
        reportRefused(reportedNonFinite_, "press", p);
        return false;
    }
    pending_.push_back({RawKind::Down, fingerId, p});
    return true;
}

bool Input::moveFinger(int fingerId, Vec2 p) {
    if (!finite(p)) {
        reportRefused(reportedNonFinite_, "move", p);
        return false;
    }
    pending_.push_back({RawKind::Move, fingerId, p});
    return true;
}

bool Input::releaseFinger(int fingerId, Vec2 p) {
    if (!finite(p)) {
        // The finger still lifts, where it was last seen, so that nothing stays held.
        reportRefused(reportedNonFinite_, "release", p);
        pending_.push_back({RawKind::Up, fingerId, p, true});
        return false;
    }
    pending_.push_back({RawKind::Up, fingerId, p});
    return true;
}
void Input::cancelFinger(int fingerId) { pending_.push_back({RawKind::Cancel, fingerId, {}}); }
void Input::pressBackKey() { pendingBack_ = true; }

void Input::clear() {
    pending_.clear();
    fingers_.clear();
    touches_.clear();
    pendingBack_ = backKey_ = false;
    pointerDown_ = pointerUp_ = pointerHeld_ = false;
    pointerFinger_ = -1;
}

void Input::beginFrame() {
    auto lifted = [](const Finger& f) { return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Cancelled; };
    // Fingers that ended last frame leave the list.
    std::erase_if(fingers_, lifted);
    for (Finger& f : fingers_) {
        f.phase = TouchPhase::Stationary;
        f.lastPosition = f.position;
    }

    auto findFinger = [this](int id) -> Finger* {
        for (Finger& f : fingers_)
            if (f.fingerId == id) return &f;
        return nullptr;
    };

    size_t used = 0;
    for (; used < pending_.size(); ++used) {
        const RawEvent& e = pending_[used];
        Finger* f = findFinger(e.fingerId);
        if (e.kind == RawKind::Down) {
            // A finger that lifted in this frame stays listed as ended until the next one, so a
            // press onto it waits for that frame (as the lift after a press does), and so does a
            // single-touch press while the only listed fingers have lifted.
            if (f && lifted(*f)) break;
            if (f) continue;
            if (!multiTouch_ && !fingers_.empty()) {
                if (std::all_of(fingers_.begin(), fingers_.end(), lifted)) break;
                continue;
            }
            fingers_.push_back({e.fingerId, e.position, e.position, TouchPhase::Began});
        } else if (e.kind == RawKind::Move) {
            if (!f) continue;
            f->position = e.position;
            if (f->phase == TouchPhase::Stationary) f->phase = TouchPhase::Moved;
        } else {
            if (!f) continue;
            // A finger that went down in this frame is seen as began first; its end waits a frame.
            if (f->phase == TouchPhase::Began) break;
            if (e.kind == RawKind::Up) {
                if (!e.keepPosition) f->position = e.position;
                f->phase = TouchPhase::Ended;
            } else {
                f->phase = TouchPhase::Cancelled;
            }
        }
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(used));

    touches_.clear();
    for (const Finger& f : fingers_) touches_.push_back({f.fingerId, f.position, f.position - f.lastPosition, f.phase});

    // The primary pointer follows the first finger that went down while none was held.
    pointerDown_ = pointerUp_ = false;
    if (pointerFinger_ < 0) {
        for (const Finger& f : fingers_)
            if (f.phase == TouchPhase::Began) {
                pointerFinger_ = f.fingerId;
                pointerDown_ = true;
                break;
            }
    }
    if (pointerFinger_ >= 0) {
        if (const Finger* f = findFinger(pointerFinger_)) {
            pointerPosition_ = f->position;
            pointerHeld_ = true;
            if (f->phase == TouchPhase::Ended || f->phase == TouchPhase::Cancelled) {
                pointerUp_ = true;
                pointerHeld_ = false;
                pointerFinger_ = -1;
            }
        } else {
            pointerHeld_ = false;
            pointerFinger_ = -1;
        }
    }

    backKey_ = pendingBack_;
    pendingBack_ = false;
}

}  // namespace engine
