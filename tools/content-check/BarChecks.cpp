/*
 * Looks up the character bars and tethered things of the loaded scene and tests each one's
 * references, placement and sizes. The entry point at the end hands every component found to its
 * own check function, and both of these write through one helper to the engine log. Nothing is
 * returned, so the log holds the whole result. The scene must have been started beforehand,
 * because the string of a tethered thing is asked for as an object that already exists.
 */
#include "tools/content-check/BarChecks.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterBarController.h"
#include "game/interaction/AttacherObjects.h"

namespace playhouse::contentcheck {

namespace {

// Smallest size of a touch target, in canvas units of the reference resolution.
constexpr float kFingerSize = 80;

// Builds lines of the form "file: object path: Class.field: message", so a problem can be traced
// to one field of one component.
void problem(const std::string& file, const engine::Component& c, const std::string& field, const std::string& message) {
    engine::Log::error(file + ": " + c.sceneObject().path() + ": " + c.className() + "." + field + ": " + message);
}

void checkBar(const CharacterBarController& bar, const std::string& file) {
    const engine::SceneObject& o = bar.sceneObject();
    if (!o.getComponent<engine::SpriteRenderer>()) problem(file, bar, "myBarRenderer", "needs a SpriteRenderer on its own object");
    engine::Camera* camera = engine::Camera::main();
    // The missing camera is tested first because the other half and the next branch dereference
    // it. The position is judged only under the right parent, where the local z has a meaning: -10
    // + 10 puts the bar at world z 0. A local z of 9.5 is off by 0.5, far beyond the tolerance of
    // 0.001, and is reported.
    if (!camera || o.parent() != &camera->sceneObject()) {
        problem(file, bar, "parent", "must be a child of the main camera, so that it stays in view while the camera pans");
    } else if (std::fabs(camera->sceneObject().worldPosition().z + 10) > 1e-3f || std::fabs(o.localPosition().z - 10) > 1e-3f) {
        problem(file, bar, "position", "must lie at world z 0 (local z 10 under the camera at z -10), where touch points are");
    }
    if (bar.arrayOfStandingPoints.empty()) problem(file, bar, "arrayOfStandingPoints", "no standing points");
    for (size_t k = 0; k < bar.arrayOfStandingPoints.size(); ++k) {
        const engine::SceneObject* p = bar.arrayOfStandingPoints[k].get();
        if (!p) problem(file, bar, "arrayOfStandingPoints", "entry " + std::to_string(k) + " is empty");
        else if (!p->isChildOf(&o)) problem(file, bar, "arrayOfStandingPoints", p->path() + " is not inside the bar");
    }
    const engine::SceneObject* panel = bar.characterPanelTransform.get();
    if (!panel || !panel->getComponent<engine::Button>()) {
        problem(file, bar, "characterPanelTransform", "needs the panel button (an object with a Button)");
    } else if (const engine::RectTransform* r = panel->getComponent<engine::RectTransform>()) {
        engine::Vec2 size = r->size();
        // Either side being too short is enough: 200 x 79 is reported, while exactly 80 x 80
        // passes.
        if (size.x < kFingerSize || size.y < kFingerSize) problem(file, bar, "characterPanelTransform", "the panel button is smaller than 80 x 80");
    }
}

void checkTethered(const AttacherObjects& a, const std::string& file) {
    // An empty prefab gives one message, not two, as the string is only asked for when there is a
    // prefab to make it from. An object that is inactive in the hierarchy is not expected to have
    // a string.
    if (a.ThreadPrefab.empty()) problem(file, a, "ThreadPrefab", "missing: no string is drawn");
    else if (a.sceneObject().activeInHierarchy() && !a.thread()) problem(file, a, "ThreadPrefab", "gave no string");
    if (!a.startingStaticPoint) problem(file, a, "startingStaticPoint", "missing: the string has no fixed end");
    if (!a.endingMovingPoint) problem(file, a, "endingMovingPoint", "missing: the string does not follow the thing");
    if (a.threadWidth <= 0) problem(file, a, "threadWidth", "the string is not seen");
}

}  // namespace

void checkBarAndTethered(engine::Engine& engine, const std::string& file) {
    for (CharacterBarController* bar : engine.findComponents<CharacterBarController>(true)) checkBar(*bar, file);
    for (AttacherObjects* a : engine.findComponents<AttacherObjects>(true)) checkTethered(*a, file);
}

}  // namespace playhouse::contentcheck
