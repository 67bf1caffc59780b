/*
 * Finds, in a loaded scene, pictures that answer no press and press targets whose press goes to
 * another collider, and returns one line of text for each. The first search sends no press: it
 * judges by tags, object names and component class names, from the picture up through its parents.
 * The second asks the press system which collider it finds at a point, and moves the main camera
 * for a moment to do so. Both return nothing when the scene has no main camera.
 */
#include "tools/content-check/TapAnswers.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PressReports.h"
#include "game/interaction/Interactable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/furniture/JungleP1.h"
#include "game/furniture/JungleP2.h"
#include "game/furniture/JungleP3.h"
#include "tools/content-check/ScreenShapes.h"

namespace playhouse::contentcheck {
namespace {

// The components a press on their object reaches and that answer it, by class name.
const std::set<std::string> kAnswering = {
    "TapReaction",        "Interactable",      "CharacterManager",   "ClothAttacherObjects", "AttacherObjects",
    "LockerObject",       "SwitcherObject",    "StateChangerObject", "ObjectGenerator",      "DoorScripts",
    "GoldHeapController", "HingeMachinesObjects", "ItemDrag",        "ItemsDrag",            "Kattle",
    "InteractableEventHandler"};
// The names the map screens and the toys look for under the finger.
const std::set<std::string> kTargetNames = {"stall",     "bedroom exterior", "Kitchen exterior", "Lion Cave",
                                            "Dragon Cave", "sand castle",    "sand layer",       "dragon 1",
                                            "dragon 2"};

// One component of any of the three classes is enough. Such a screen has its pictures checked even
// when it is not a free-play place, but not its covered press targets.
bool isMapScreen(engine::Engine& engine) {
    return !engine.findComponents<JungleP1>().empty() || !engine.findComponents<JungleP2>().empty() ||
           !engine.findComponents<JungleP3>().empty();
}

// The walk starts at the picture itself and goes up to the root, so an answering component on a
// child or a sibling does not count. Names must match exactly: "stall" is found, "Stall" is not.
bool answers(const engine::SceneObject& picture) {
    for (const engine::SceneObject* o = &picture; o; o = o->parent()) {
        if (kTargetNames.count(o->name())) return true;
        for (const auto& c : o->components())
            if (kAnswering.count(c->className())) return true;
    }
    return false;
}

// One tag on a parent takes everything below it out of the check, so a tag set high in the tree
// also silences things meant to be tapped.
bool scenery(const engine::SceneObject& picture) {
    for (const engine::SceneObject* o = &picture; o; o = o->parent())
        if (o->compareTag("Scenery") || o->compareTag("Ground")) return true;
    return false;
}

}  // namespace

bool isNamedTapTarget(const std::string& name) { return kTargetNames.count(name) > 0; }

std::vector<std::string> picturesThatAnswerNoTap(engine::Engine& engine, const std::string& sceneName,
                                                 float minimumPixels) {
    std::vector<std::string> out;
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !(isFreePlayPlace(engine) || isMapScreen(engine))) return out;
    const engine::Vec2 reference = engine.referenceResolution();
    // The view is twice `orthographicSize` units high. With a reference height of 1024 and a size
    // of 5, a unit is 102.4 pixels, so 80 pixels are about 0.78 units.
    const float pixelsPerUnit = reference.y / (2 * camera->orthographicSize);
    for (engine::SpriteRenderer* sprite : engine.findComponents<engine::SpriteRenderer>()) {
        const engine::SceneObject& o = sprite->sceneObject();
        if (!sprite->isActiveAndEnabled() || !sprite->sprite || o.getComponentInParent<engine::RectTransform>()) continue;
        const engine::Bounds b = sprite->worldBounds();
        const float w = b.size.x * pixelsPerUnit, h = b.size.y * pixelsPerUnit;
        // The narrower side decides: at a minimum of 80, a picture of 300 x 60 is passed over and
        // one of 80 x 80 is checked.
        if (std::min(w, h) < minimumPixels || scenery(o) || answers(o)) continue;
        char size[64];
        std::snprintf(size, sizeof size, "%.0f x %.0f pixels", w, h);
        out.push_back(sceneName + ": the picture " + o.path() + " (" + size +
                      ") answers no tap; give it an answer or tag it \"Scenery\"");
    }
    return out;
}

std::vector<std::string> pressTargetsCoveredByOthers(engine::Engine& engine, const std::string& sceneName) {
    std::vector<std::string> out;
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !isFreePlayPlace(engine)) return out;
    // Shorter than `kAnswering` and separate from it: a class added there is not tested here until
    // it is added here too.
    const std::set<std::string> ownPresses = {"TapReaction", "SwitcherObject", "StateChangerObject", "ObjectGenerator",
                                              "GoldHeapController", "HingeMachinesObjects"};
    auto& presses = engine.system<engine::PressReports>();
    for (engine::Collider2D* collider : engine.findComponents<engine::Collider2D>()) {
        const engine::SceneObject& o = collider->sceneObject();
        bool takesPresses = false;
        // Only the collider's own object is searched, not its parents as in `answers`.
        for (const auto& c : o.components()) takesPresses = takesPresses || ownPresses.count(c->className());
        if (!takesPresses || !collider->isInWorld() || o.getComponent<Interactable>()) continue;
        const engine::Vec3 middle = collider->bounds().center;
        // The middle of the bounds can lie outside the shape itself, as in the hollow of an L. A
        // press there would miss this collider anyway, so it proves nothing.
        if (!collider->overlapPoint(middle.xy())) continue;
        // The view over the middle, so the press is where the camera shows it.
        engine::SceneObject& cam = camera->sceneObject();
        const engine::Vec3 before = cam.worldPosition();
        // Only x changes, as in a sideways pan. The screen point and the collider under it must
        // both be taken before the camera goes back, and it goes back before any `continue`, so
        // the next collider starts from the same view.
        cam.setWorldPosition({middle.x, before.y, before.z});
        const engine::Vec3 screen = camera->worldToScreenPoint(middle);
        engine::Collider2D* top = presses.colliderUnder({screen.x, screen.y});
        cam.setWorldPosition(before);
        if (!top || top == collider || top->sceneObject().getComponent<Interactable>()) continue;
        out.push_back(sceneName + ": a press on the middle of " + o.path() + " lands on " + top->sceneObject().path() +
                      ", drawn over it");
    }
    return out;
}

}  // namespace playhouse::contentcheck
