/*
 * Measures how much of a thing is hidden by comparing drawings of the same window. coverOf sorts
 * the thing's renderers into its own and those of things lying on it, draws its own alone, then
 * the scene from its rearmost renderer on with and without it, and counts the pixels where the
 * last two differ. hiddenThings does this for what can be dragged now and reports what is more
 * than half covered. openEveryLocker changes the scene, so that the same check can be made with
 * the lockers open.
 */
#include "tools/content-check/Occlusion.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterManager.h"
#include "game/furniture/LockerObject.h"
#include "game/interaction/Interactable.h"
#include "tools/content-check/DrawnPixels.h"

namespace playhouse::contentcheck {

namespace {

// Cover::pixels is counted at this scale, so a fully drawn square of one unit is about 2500
// pixels.
constexpr float kPixelsPerUnit = 50;

// True when `object` lies under `top` below another thing a child can move (or is one).
bool underAnotherThing(const engine::SceneObject& object, const engine::SceneObject& top) {
    // The walk stops before `top`, which is a thing itself: were it looked at, every renderer
    // would count as lying on it.
    for (const engine::SceneObject* o = &object; o && o != &top; o = o->parent())
        if (o->getComponent<Interactable>()) return true;
    return false;
}

}  // namespace

Cover coverOf(engine::Engine& engine, Interactable& thing) {
    Cover cover;
    engine::SceneObject& top = thing.sceneObject();
    const std::vector<engine::Renderer*> order = engine.system<engine::DrawingSystem>().renderersInDrawingOrder();
    std::unordered_set<const engine::Renderer*> own, onIt;
    for (engine::Renderer* r : top.getComponentsInChildren<engine::Renderer>(false)) {
        if (!r->isActiveAndEnabled() || !r->hasContent()) continue;
        (underAnotherThing(r->sceneObject(), top) ? onIt : own).insert(r);
    }
    // A thing that draws nothing has no picture to hide, so it comes back as not covered with 0
    // pixels.
    if (own.empty()) return cover;
    size_t first = order.size();
    bool any = false;
    engine::Bounds box;
    for (size_t i = 0; i < order.size(); ++i) {
        if (!own.count(order[i])) continue;
        // The place of the thing's rearmost renderer in the drawing order. What is drawn before it
        // lies behind the whole thing and cannot hide it.
        first = std::min(first, i);
        engine::Bounds b = order[i]->worldBounds();
        box = any ? engine::Bounds::fromMinMax({std::min(box.min().x, b.min().x), std::min(box.min().y, b.min().y), 0},
                                               {std::max(box.max().x, b.max().x), std::max(box.max().y, b.max().y), 0})
                  : b;
        any = true;
    }
    const WorldWindow window = windowAround(box, 0, kPixelsPerUnit);
    std::vector<engine::Renderer*> alone, with, without;
    for (size_t i = first; i < order.size(); ++i) {
        engine::Renderer* r = order[i];
        // Things lying on it are in neither drawing, so they do not count as cover.
        if (onIt.count(r)) continue;
        if (own.count(r)) {
            alone.push_back(r);
            with.push_back(r);
        } else if (r->worldBounds().intersects2D(box)) {
            with.push_back(r);
            without.push_back(r);
        }
    }
    const DrawnPixels picture = drawOnly(engine, alone, window);
    const DrawnPixels withIt = drawOnly(engine, with, window);
    const DrawnPixels withoutIt = drawOnly(engine, without, window);
    int shows = 0;
    for (size_t i = 0; i < picture.drawn.size(); ++i) {
        if (!picture.drawn[i]) continue;
        ++cover.pixels;
        // The comparison adds 1 for a pixel that shows. The thing makes no difference under a
        // solid picture, but does under a see-through one, so that pixel still shows.
        shows += withIt.rgb[i] != withoutIt.rgb[i];
    }
    if (cover.pixels == 0) return cover;
    // With 1000 pixels in the picture and 300 that show, 0.7 is covered.
    cover.covered = 1 - static_cast<float>(shows) / static_cast<float>(cover.pixels);
    if (cover.covered <= 0) return cover;
    // What hides most of it: each picture in front, drawn alone over the hidden pixels.
    int most = 0;
    // A pixel hidden by two pictures counts for both, so these counts can add up to more than the
    // hidden part; on a tie the picture drawn earlier is kept.
    for (engine::Renderer* r : without) {
        const DrawnPixels front = drawOnly(engine, {r}, window);
        int hides = 0;
        for (size_t i = 0; i < picture.drawn.size(); ++i)
            hides += picture.drawn[i] && front.drawn[i] && withIt.rgb[i] == withoutIt.rgb[i];
        if (hides > most) {
            most = hides;
            cover.mostlyBy = r->sceneObject().path();
        }
    }
    return cover;
}

std::vector<std::string> hiddenThings(engine::Engine& engine, const std::string& place, const std::string& when) {
    std::vector<std::string> faults;
    for (Interactable* thing : engine.findComponents<Interactable>()) {
        auto* person = dynamic_cast<CharacterManager*>(thing);
        // People in the character bar are left out.
        if (person && person->isInCharacterBar) continue;
        auto* collider = thing->sceneObject().getComponent<engine::Collider2D>();
        if (!thing->isAllowToDrag || !collider || !collider->isActiveAndEnabled()) continue;
        const Cover cover = coverOf(engine, *thing);
        // Exactly half covered is not reported.
        if (cover.covered <= 0.5f) continue;
        char share[16];
        std::snprintf(share, sizeof share, "%.0f%%", static_cast<double>(cover.covered * 100));
        faults.push_back(place + ", " + when + ": " + thing->sceneObject().path() + " is " + share +
                         " hidden, most by " + (cover.mostlyBy.empty() ? "nothing drawn" : cover.mostlyBy));
    }
    return faults;
}

// Only lockers in the closed state are told to open; the others are left as they are.
void openEveryLocker(engine::Engine& engine) {
    for (LockerObject* locker : engine.findComponents<LockerObject>())
        if (locker->CurrentState() == lockerState::close) locker->CurrentState(lockerState::open);
}

}  // namespace playhouse::contentcheck
