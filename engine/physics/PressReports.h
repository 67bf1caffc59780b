#pragma once
// Press, drag and release reports on colliders, for components that react to a press on their
// own object (a switch, a toy, a generator).
//
// Each frame in FramePhase::Pointer (after the UI event system, before the frame steps):
//  - when the primary pointer goes down, the collider under it that is drawn on top (sorting
//    layer, then sorting order of the renderer on its object or its nearest parent, then the
//    later in hierarchy order; colliders with no renderer lie below every drawn one) is
//    pressed, and every enabled component of its object gets onPress. A press over a UI element
//    (Input::pointerOverUI, set by the UI event system earlier in the frame) presses nothing. Colliders on the "Ignore Raycast" layer are never pressed; triggers are.
//  - while the pointer stays down, those components get onDrag once a frame, wherever the
//    pointer is.
//  - when it comes up (or the touch is cancelled), they get onRelease.
// The pointer is turned into a world point by the main camera; without one nothing is pressed.

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

class PressReports : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Pointer;

    explicit PressReports(Engine& engine) : engine_(engine) {}
    void step(Engine& engine) override;
    void onSceneChanged(Engine& engine) override;

    // The object whose collider the current press began on, or nullptr.
    SceneObject* pressedObject() const { return pressed_.get(); }
    // The collider a press at this screen position would land on, or nullptr.
    Collider2D* colliderUnder(Vec2 screenPosition) const;

private:
    Engine& engine_;
    Ref<SceneObject> pressed_;
};

}  // namespace engine
