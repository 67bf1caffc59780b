/*
 * Turns the primary pointer's state into button presses, clicks and a selection, then reports to
 * Input. Each step looks for the top graphic under an active pointer and searches from it up
 * through its parents for a button, so a label inside a button counts as the button. A plain
 * raycast target in front blocks what lies behind it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

EventSystem& EventSystem::current() { return Engine::current().system<EventSystem>(); }

void EventSystem::onSceneChanged(Engine&) {
    pressed_.reset();
    overUI_ = false;
}

void EventSystem::setSelectedObject(SceneObject* object) {
    selected_.reset(object);
    engine_.input().setUIElementSelected(selected_.get() != nullptr);
}

Graphic* EventSystem::graphicAt(Vec2 p) const {
    // Topmost canvas first: the reverse of the drawing order.
    std::vector<Canvas*> canvases = Canvas::canvasesInDrawingOrder(engine_);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = (*c)->graphicsInOrder();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            // No null check is needed: graphicsInOrder leaves out graphics without a
            // RectTransform.
            if (g->rectTransform()->screenRect().contains(p)) return g;
        }
    }
    return nullptr;
}

void EventSystem::step(Engine& engine) {
    Input& input = engine.input();
    Vec2 pointer = input.pointerPosition().xy();
    // The release frame counts too, because the release below compares the graphic hit now with
    // the button pressed earlier.
    bool active = input.pointerHeld() || input.pointerPressedThisFrame() || input.pointerReleasedThisFrame();
    Graphic* hit = active ? graphicAt(pointer) : nullptr;
    overUI_ = hit != nullptr;

    if (input.pointerPressedThisFrame()) {
        Button* button = hit ? hit->sceneObject().getComponentInParent<Button>() : nullptr;
        if (button && button->interactable && button->isActiveAndEnabled()) {
            pressed_ = button;
            button->setPressed(true);
            selected_ = &button->sceneObject();
        } else {
            selected_.reset();
        }
    }
    // Handled after the press, so a press and release within one frame still click.
    if (input.pointerReleasedThisFrame()) {
        if (Button* button = pressed_.get()) {
            button->setPressed(false);
            Button* under = hit ? hit->sceneObject().getComponentInParent<Button>() : nullptr;
            // Cleared before click, whose listeners may destroy the button or change the scene.
            pressed_.reset();
            if (under == button) button->click();
        }
    }
    input.setPointerOverUI(overUI_);
    input.setUIElementSelected(selected_.get() != nullptr && selected_->activeInHierarchy());
}

}  // namespace engine
