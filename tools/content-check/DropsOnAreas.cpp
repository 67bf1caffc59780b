/*
 * Tries out drops in a loaded scene and reports those that miss. For every thing that may be let
 * go, missedDrops goes through the usable areas it can collide with and the free points of each,
 * and makes a list of places around the point. caughtAt then moves the thing there, runs its own
 * InteractedWith and looks at which parent it ended under. The trials work on the live scene, so
 * each one notes the thing's pose first and puts it back before the next begins.
 */
#include "tools/content-check/DropsOnAreas.h"

#include <cstdio>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/core/ItemMover.h"
#include "game/furniture/SlideController.h"
#include "game/interaction/AttacherObjects.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse::contentcheck {
namespace {

using engine::Vec3;

// Where a thing was before a trial drop, to put it back exactly (its point stays taken).
struct Pose {
    engine::SceneObject* parent;
    Vec3 localPosition, localScale;
    engine::Quat localRotation;
    bool allowDrag;
};

Pose poseOf(Interactable& thing) {
    engine::SceneObject& o = thing.sceneObject();
    return {o.parent(), o.localPosition(), o.localScale(), o.localRotation(), thing.isAllowToDrag};
}

// Tweens are ended first, as a fall still running would move the thing away again. The parent
// comes before the local values, which only mean the old place under the old parent.
void restore(Interactable& thing, const Pose& pose) {
    engine::SceneObject& o = thing.sceneObject();
    engine::killTweens(o);
    o.setParent(pose.parent, false);
    o.setLocalPosition(pose.localPosition);
    o.setLocalScale(pose.localScale);
    o.setLocalRotation(pose.localRotation);
    thing.isAllowToDrag = pose.allowDrag;
    if (auto* c = o.getComponent<engine::Collider2D>()) c->setEnabled(true);
}

// An area counts only if it is enabled, active, has an enabled collider and has points; without
// points there is nowhere to try a drop.
bool isUsable(const PlacingObjectData& area) {
    const engine::SceneObject& o = area.sceneObject();
    auto* collider = o.getComponent<engine::Collider2D>();
    if (!area.enabled() || !o.activeInHierarchy() || !collider || !collider->enabled() || area.arrayOfPoints.empty())
        return false;
    // A hand is smaller than the finger: it takes what is put right into it.
    if (auto* person = o.getComponentInParent<CharacterManager>())
        for (const auto& hand : person->arrayOfHands)
            if (hand.get() == &o) return false;
    return true;
}

// A thing has landed when its parent is the area itself or one of its points. The check of
// `parent` keeps an empty slot among the points from matching a thing that has no parent.
bool endedOn(const Interactable& thing, const PlacingObjectData& area) {
    const engine::SceneObject* parent = thing.sceneObject().parent();
    if (parent == &area.sceneObject()) return true;
    for (const auto& p : area.arrayOfPoints)
        if (p.get() == parent && parent) return true;
    return false;
}

// Lets `thing` go at `at`, as the drag controller does, and says whether `area` took it; `went`
// tells where it went instead.
bool caughtAt(Interactable& thing, const PlacingObjectData& area, Vec3 at, std::string& went) {
    engine::SceneObject& o = thing.sceneObject();
    Pose before = poseOf(thing);
    // Taken before the thing is moved, so that it holds the place the thing came from and not the
    // trial's.
    ItemMover::previousPosition = o.worldPosition();
    // Areas the thing carries itself are switched off during the drop, so that it cannot land on
    // its own; they are switched on again below.
    std::vector<PlacingObjectData*> own = o.getComponentsInChildren<PlacingObjectData>(true);
    for (auto* a : own)
        if (a->myCollider2D) a->myCollider2D->setEnabled(false);
    o.detachToRoot();
    // Only x and y are the trial's; the thing keeps its own depth.
    o.setWorldPosition({at.x, at.y, o.worldPosition().z});
    thing.InteractedWith();
    // Where it went must be read before restore, which sets the old parent and ends the tweens
    // that tell a fall.
    bool caught = endedOn(thing, area);
    if (!caught) {
        engine::SceneObject* parent = o.parent();
        // Local positions can be compared only under the same parent, so `moved` is used just
        // together with that test; 0.01 leaves room for rounding.
        bool moved = engine::Vec3::distance(o.localPosition(), before.localPosition) > 0.01f;
        if (parent == before.parent && !moved)
            went = "it goes back to its place";
        else if (parent)
            went = "it goes to " + parent->path();
        else if (engine::tweenCount(o) > 0)
            went = "it falls to the floor";
        else
            went = "it stays on the ground";
    }
    for (auto* a : own)
        if (a->myCollider2D) a->myCollider2D->setEnabled(true);
    restore(thing, before);
    return caught;
}

// Seats, beds and the slide take a person carried by the body, not only by the feet.
bool seatsPeople(const PlacingObjectData& area) {
    // Either sign is enough: a clip to play on the area, or a SlideController on one of its
    // points.
    if (area.clipToPlay) return true;
    for (const auto& p : area.arrayOfPoints)
        if (p && p->getComponent<SlideController>()) return true;
    return false;
}

bool waitsInBar(const Interactable& thing) {
    return thing.sceneObject().getComponentInParent<CharacterBarController>() != nullptr;
}

}  // namespace

std::vector<std::string> missedDrops(engine::Engine& engine, const std::string& sceneName, float margin) {
    std::vector<std::string> lines;
    for (Interactable* thing : engine.findComponents<Interactable>()) {
        if (dynamic_cast<AttacherObjects*>(thing) || dynamic_cast<ClothAttacherObjects*>(thing) || waitsInBar(*thing))
            continue;
        auto* person = dynamic_cast<CharacterManager*>(thing);
        // Stays 0 for a thing that is no person and for a person without a collider, which leaves
        // out the drops by the body below.
        float height = 0;
        if (person)
            if (auto* c = thing->sceneObject().getComponent<engine::Collider2D>()) height = c->bounds().size.y;
        // An area can be reached through more than one entry of the list; it is tried once.
        std::set<const PlacingObjectData*> seen;
        for (const auto& collider : thing->arrayOfAreasToCollideWith) {
            if (!collider) continue;
            auto* area = collider->sceneObject().getComponent<PlacingObjectData>();
            if (!area || !isUsable(*area) || !seen.insert(area).second) continue;
            // A thing cannot be put on an area that is part of itself.
            if (area->sceneObject().isChildOf(&thing->sceneObject())) continue;
            for (const auto& point : area->arrayOfPoints) {
                if (!point) continue;
                // A point with something on it is taken, but the point the thing itself rests on
                // is still tried, as it becomes free when the thing is lifted.
                if (point->childCount() > 0 && point.get() != thing->sceneObject().parent()) continue;
                Vec3 p = point->worldPosition();
                std::vector<Vec3> tries;
                // Nine places: with a margin of 0.3 a point at (2, 1) is tried at x 1.7, 2 and
                // 2.3, for each of y 0.7, 1 and 1.3.
                for (float dy : {-margin, 0.0f, margin})
                    for (float dx : {-margin, 0.0f, margin}) tries.push_back({p.x + dx, p.y + dy, p.z});
                // A person carried by the body: the hips over the seat, the feet hanging in front.
                if (person && height > 0 && seatsPeople(*area))
                    for (float dx : {-margin, 0.0f, margin})
                        for (float body : {0.25f, 0.45f}) tries.push_back({p.x + dx, p.y - body * height, p.z});
                for (const Vec3& at : tries) {
                    std::string went;
                    if (caughtAt(*thing, *area, at, went)) continue;
                    char where[64];
                    std::snprintf(where, sizeof where, "(%.2f, %.2f)", at.x, at.y);
                    lines.push_back(sceneName + ": " + thing->sceneObject().name() + " let go at " + where + " over " +
                                    point->path() + " does not land on " + area->sceneObject().path() + ": " + went);
                }
            }
        }
    }
    return lines;
}

}  // namespace playhouse::contentcheck
