#pragma once
// The UI event system: runs at the start of every frame (FramePhase::UIEvents), before the
// pointer reports on colliders and before the frame steps.
//
// It finds the topmost UI element under the primary pointer (canvases in the reverse of their
// drawing order, and within a canvas the last drawn first; only graphics with raycastTarget count).
// A press on a button that is interactable presses it and selects it; a press on nothing (or on
// a UI element that is not selectable) clears the selection. A release over the button that
// was pressed clicks it. The result goes into the engine's Input (pointerOverUI,
// uiElementSelected) for the modules and game code that must not react to presses on UI.
//
// Reached through engine.system<EventSystem>() or EventSystem::current().

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class Graphic;

class EventSystem : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::UIEvents;

    explicit EventSystem(Engine& engine) : engine_(engine) {}
    static EventSystem& current();

    void step(Engine& engine) override;
    void onSceneChanged(Engine& engine) override;

    // Is the primary pointer (while pressed, or in the frame it was released) over a UI element?
    bool isPointerOverUI() const { return overUI_; }
    // The selected UI object, or nullptr.
    SceneObject* currentSelectedObject() const { return selected_.get(); }
    void setSelectedObject(SceneObject* object);
    // The topmost raycast-target graphic under a screen point, or nullptr.
    Graphic* graphicAt(Vec2 screenPoint) const;

private:
    Engine& engine_;
    Ref<SceneObject> selected_;
    Ref<Button> pressed_;
    bool overUI_ = false;
};

}  // namespace engine
