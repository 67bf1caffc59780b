/*
 * Polls the first touch once a frame and turns its phase into the static events that the scene's
 * objects subscribe to. Creation publishes the instance, enabling measures the background, and
 * start applies the multi-touch setting. Further fingers raise nothing, even with multi-touch on.
 */
#include "game/core/MainScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/UiQueries.h"

namespace playhouse {

engine::Ref<MainScript> MainScript::instance;
float MainScript::maxHeightFromCenter = 0;
engine::Event<engine::Vec3> MainScript::TouchBegin;
engine::Event<> MainScript::TouchMoved;
engine::Event<> MainScript::TouchEnded;

namespace {
const bool resetRegistered = engine::StaticReset::add([] {
    MainScript::instance.reset();
    MainScript::maxHeightFromCenter = 0;
    MainScript::TouchBegin.clear();
    MainScript::TouchMoved.clear();
    MainScript::TouchEnded.clear();
});
}

void MainScript::reflect(engine::ClassBuilder<MainScript>& c) {
    c.field("multiTouch", &MainScript::multiTouch).field("bgTransform", &MainScript::bgTransform);
}

void MainScript::onCreated() { instance = this; }

void MainScript::onStart() { engine().input().setMultiTouchEnabled(multiTouch); }

void MainScript::onEnabled() {
    engine::SpriteRenderer* bg = bgTransform ? bgTransform->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!bg) {
        engine::Log::error("MainScript of \"" + sceneObject().path() + "\" needs a background with a sprite renderer");
        return;
    }
    // Bounds are in world units, so a background 10 units high gives 5. Without a sprite renderer
    // the previous value stays.
    maxHeightFromCenter = 0.5f * bg->worldBounds().size.y;
}

void MainScript::frameStep() {
    const engine::Input& input = engine().input();
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.touch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Only the beginning is filtered: a press that starts on UI raises no TouchBegin, yet
            // its moves and end are still raised. Subscribers must therefore cope with TouchMoved
            // or TouchEnded without a TouchBegin before it.
            if (pointerOverUI() || uiElementSelected()) return;
            TouchBegin.raise({touch.position.x, touch.position.y, 0});
            break;
        case engine::TouchPhase::Moved: TouchMoved.raise(); break;
        case engine::TouchPhase::Ended: TouchEnded.raise(); break;
        default: break;
    }
}

PLAYHOUSE_REGISTER_COMPONENT(MainScript)

}  // namespace playhouse
