#include "tools/content-check/TouchTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterBarController.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse::contentcheck {
namespace {

std::string pixels(float w, float h) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f x %.0f pixels", w, h);
    return text;
}

// A character standing in the character bar is touched only while the bar is open, at the bar's
// size for it (the closed bar shrinks it out of sight): how much bigger that is than now.
float growthInTheOpenBar(const engine::SceneObject& o) {
    const engine::SceneObject* point = o.parent();
    const engine::SceneObject* barObject = point ? point->parent() : nullptr;
    const auto* bar = barObject ? barObject->getComponent<CharacterBarController>() : nullptr;
    const float now = std::fabs(o.localScale().x);
    return bar && now > 1e-3f ? bar->CharacterScalingUpFactor / now : 1;
}

}  // namespace

std::vector<std::string> smallTouchTargets(engine::Engine& engine, const std::string& sceneName, float minimumPixels) {
    std::vector<std::string> out;
    // The reference screen, turned as the scene is laid out.
    const engine::Vec2 reference = engine.referenceResolution();
    const engine::Screen before = engine.screen();
    engine.screen().width = static_cast<int>(reference.x);
    engine.screen().height = static_cast<int>(reference.y);
    const std::string minimum = " (at least " + std::to_string(static_cast<int>(minimumPixels)) + " across)";

    for (engine::Button* button : engine.findComponents<engine::Button>(/*includeInactive=*/true)) {
        auto* rt = button->sceneObject().getComponent<engine::RectTransform>();
        if (!rt || !rt->canvas()) continue;
        // A button popping in (or under a popup that does) grows from nothing: measure it grown.
        for (engine::SceneObject* o = &button->sceneObject(); o; o = o->parent()) {
            engine::Vec3 s = o->localScale();
            if (std::fabs(s.x) < 1e-3f || std::fabs(s.y) < 1e-3f) o->setLocalScale({1, 1, 1});
        }
        engine::Rect r = rt->screenRect();
        if (std::min(r.width, r.height) + 0.5f < minimumPixels)
            out.push_back(sceneName + ": the button " + button->sceneObject().path() + " measures " +
                          pixels(r.width, r.height) + minimum);
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        const float pixelsPerUnit = reference.y / (2 * camera->orthographicSize);
        for (engine::Collider2D* collider : engine.findComponents<engine::Collider2D>()) {
            engine::SceneObject& o = collider->sceneObject();
            const bool thing = o.getComponentInParent<Interactable>() != nullptr;
            // A collider with nothing drawn on its object or below it is physics a child never
            // sees (a wall, a goal post's pole, the ground), not a target.
            const bool drawn = o.getComponentInChildren<engine::Renderer>(/*includeInactive=*/true) != nullptr;
            if (!collider->isInWorld() || o.getComponent<PlacingObjectData>() ||
                (!thing && (collider->isTrigger() || !drawn)))
                continue;
            engine::Bounds b = collider->bounds();
            const float growth = growthInTheOpenBar(o);
            float w = b.size.x * pixelsPerUnit * growth, h = b.size.y * pixelsPerUnit * growth;
            if (std::min(w, h) + 0.5f < minimumPixels)
                out.push_back(sceneName + ": " + (thing ? "the thing " : "the collider of ") + o.path() + " measures " +
                              pixels(w, h) + minimum);
        }
    }
    engine.screen() = before;
    return out;
}

}  // namespace playhouse::contentcheck
