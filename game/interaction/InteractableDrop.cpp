// Where a dropped interactable ends up: the base drop resolution.
//
// First what the object overlaps (an allowed area with a free point, an area without points, or
// ground that keeps it where it lies), then straight down (a free point below, or ground to fall
// onto); when nothing fits, the object goes back where the scene had it.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AnimationStates.h"
#include "game/interaction/ColorHandler.h"
#include "game/interaction/Ground.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

namespace {

constexpr float kSnapSeconds = 0.25f;
constexpr float kFallSeconds = 0.5f;

}  // namespace

Interactable::AreaSearch Interactable::searchAreas(const std::vector<engine::Collider2D*>& found, const char* logLine,
                                                   bool anyArea, bool nearestSpot) {
    // Kept as references: nothing below should destroy colliders, but a stale pointer must not be read.
    std::vector<engine::Ref<engine::Collider2D>> hits(found.begin(), found.end());
    engine::Vec3 here = sceneObject().worldPosition();
    AreaSearch result;
    float bestDistance = 0;
    for (auto& hitRef : hits) {
        engine::Collider2D* hit = hitRef.get();
        if (!hit) continue;
        PlacingObjectData* area = anyArea ? anyAreaOf(*hit) : enabledAreaOf(*hit);
        if (!area) {
            if (isGround(*hit)) result.ground = true;
            continue;
        }
        for (size_t j = 0; j < arrayOfAreasToCollideWith.size(); ++j) {
            if (arrayOfAreasToCollideWith[j].get() != hit) continue;
            engine::Log::info(logLine);
            int p = -1;
            float distance = 0;
            if (!area->arrayOfPoints.empty()) {
                p = FindNearestAvailableChildPointInArea(static_cast<int>(j));
                if (p == -1) continue;
                if (engine::SceneObject* point = area->arrayOfPoints[static_cast<size_t>(p)].get())
                    distance = engine::Vec3::distance(here, point->worldPosition());
            } else {
                engine::Vec3 middle = hit->bounds().center;
                distance = engine::Vec3::distance({here.x, here.y, 0}, {middle.x, middle.y, 0});
            }
            if (result.area && distance >= bestDistance) break;
            result.area = area;
            result.point = p;
            bestDistance = distance;
            if (!nearestSpot) return result;
            break;
        }
    }
    return result;
}

void Interactable::InteractedWith() {
    engine::Physics2D& physics = engine::Physics2D::current();
    engine::Vec3 position = sceneObject().worldPosition();

    // Near search: what the object overlaps where it was let go.
    AreaSearch near = searchAreas(physics.overlapCircleAll(position.xy(), boundsArea * 0.25f),
                                  "Object is dragged inside an area", /*anyArea=*/false, /*nearestSpot=*/true);
    if (near.area) {
        if (near.point < 0) placeInsideAreaWithoutPoints(*near.area);
        else placeAtPoint(*near.area, near.point, /*near=*/true);
        return;
    }
    if (near.ground) {
        ChangeMySortingOrderAccordingToWorld();
        return;
    }
    if (!isCheckDownwards) {
        DetectNearestGround(false);
        return;
    }

    // Downward search: straight down from where it was let go.
    auto below = physics.raycastAll(position.xy(), {0, -1});
    if (below.empty()) {
        ResetMe();
        return;
    }
    std::vector<engine::Collider2D*> rayHits;
    for (const auto& h : below) rayHits.push_back(h.collider);
    AreaSearch down = searchAreas(rayHits, "We raycasted and get an area with points or nor..");
    if (down.area) {
        if (down.point < 0) placeBelowIntoAreaWithoutPoints(*down.area);
        else placeAtPoint(*down.area, down.point, /*near=*/false);
        return;
    }
    if (down.ground) DetectNearestGround(false);
    else ResetMe();
}

void Interactable::placeInsideAreaWithoutPoints(PlacingObjectData& area) {
    sceneObject().setParent(&area.sceneObject(), true);
    sceneObject().setLocalScale(originalScale);
    ChangeMySortingOrderAccordingToWorld();
    if (animationToTrigger) playAnimationState(sceneObject(), animationToTrigger->name());
    lastInteractedWithObject = &area.sceneObject();
}

void Interactable::placeBelowIntoAreaWithoutPoints(PlacingObjectData& area) {
    sceneObject().setParent(&area.sceneObject(), true);
    engine::Log::info("Here");
    sceneObject().setLocalScale(originalScale);
    engine::Vec3 from = sceneObject().worldPosition();
    engine::Vec3 to{from.x, area.sceneObject().worldPosition().y, 0};
    engine::tweenPosition(sceneObject(), to, kFallSeconds).onComplete(*this, [this] { ChangeMySortingOrderAccordingToWorld(); });
    if (animationToTrigger) playAnimationState(sceneObject(), animationToTrigger->name());
    lastInteractedWithObject = &area.sceneObject();
}

void Interactable::takePlaceAtPoint(PlacingObjectData& area, engine::SceneObject& point) {
    PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
    sceneObject().setParent(&point, true);
    sceneObject().setLocalScale(originalScale);
    sceneObject().setLocalRotation(originalRotation);
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
}

void Interactable::placeAtPoint(PlacingObjectData& area, int pointIndex, bool near) {
    engine::SceneObject* point = area.arrayOfPoints[static_cast<size_t>(pointIndex)].get();
    if (!point) {
        engine::Log::error("a point of the area \"" + area.sceneObject().path() + "\" is missing");
        ResetMe();
        return;
    }
    engine::Ref<PlacingObjectData> areaRef(area);
    engine::Ref<engine::SceneObject> pointRef(point);

    takePlaceAtPoint(area, *point);

    // The move onto the point; its arrival tells the area (and feeds, for a near drop).
    engine::tweenPosition(sceneObject(), point->worldPosition(), kSnapSeconds).onComplete(*this, [this, areaRef, pointRef, near] {
        PlacingObjectData* a = areaRef.get();
        engine::SceneObject* p = pointRef.get();
        if (!a || !p) return;
        if (near) runFeedingEffect(*a, *p);
        a->PlayObjectPlacedEvent(p);
    });

    if (area.isTouchedObjectReset) {
        if (!near) engine::Log::info("Check 2");
        // While it shrinks away nothing can grab it (a finger would carry off a speck); ResetMe
        // gives the collider back.
        if (engine::Collider2D* c = sceneObject().getComponent<engine::Collider2D>()) c->setEnabled(false);
        engine::tweenScale(sceneObject(), 0.0f, kSnapSeconds).onComplete(*this, [this, areaRef, pointRef, near] {
            if (!near)
                if (PlacingObjectData* a = areaRef.get())
                    if (engine::SceneObject* p = pointRef.get()) runFeedingEffect(*a, *p);
            ResetMe();
        });
        if (near) return;  // taken away: no animation, no last place
    }

    if (area.clipToPlay) {
        playAnimationState(sceneObject(), area.clipToPlay->name());
    } else if (near && animationToTrigger) {
        // The object snaps onto the point and the area plays the animation instead; the move
        // above never arrives, so no placed event is raised.
        engine::pauseTweens(sceneObject());
        sceneObject().setLocalPosition({0, 0, 0});
        playAnimationState(area.sceneObject(), animationToTrigger->name());
        if (Interactable* areaObject = area.sceneObject().getComponent<Interactable>()) areaObject->isAllowToChangeAnimation = false;
    }
    lastInteractedWithObject = &area.sceneObject();
}

void Interactable::runFeedingEffect(PlacingObjectData& area, engine::SceneObject& point) {
    ColorHandler* feeder = area.sceneObject().getComponent<ColorHandler>();
    if (!feeder) return;
    if (engine::ParticleSystem* particles = feeder->eatingParticles.get()) {
        engine::SceneObject* copy =
            engine().instantiate(particles->sceneObject(), sceneObject().worldPosition(), engine::Quat::identity());
        if (copy) {
            if (auto* effect = copy->getComponent<engine::ParticleSystem>()) {
                if (ColorHandler* food = sceneObject().getComponent<ColorHandler>()) effect->startColor = food->myColor;
                copy->setWorldPosition(point.worldPosition());
                effect->play();
            }
        }
    }
    if (engine::SceneObject* eater = feeder->character.get()) {
        engine::Log::info(eater->name());
        playAnimationState(*eater, "EatNow");
    }
}

int Interactable::FindNearestAvailableChildPointInArea(int Index) {
    if (Index < 0 || static_cast<size_t>(Index) >= arrayOfAreasToCollideWith.size()) return -1;
    engine::Collider2D* collider = arrayOfAreasToCollideWith[static_cast<size_t>(Index)].get();
    PlacingObjectData* area = collider ? collider->sceneObject().getComponent<PlacingObjectData>() : nullptr;
    if (!area || area->arrayOfPoints.empty()) return -1;

    constexpr float kTaken = 100;
    engine::Vec3 position = sceneObject().worldPosition();
    std::vector<float> d;
    for (auto& pointRef : area->arrayOfPoints) {
        engine::SceneObject* point = pointRef.get();
        if (!point) d.push_back(kTaken);
        else if (point->childCount() == 0) d.push_back(engine::Vec3::distance(position, point->worldPosition()));
        else if (sceneObject().parent() == point) d.push_back(-1);  // it already sits there
        else d.push_back(kTaken);
    }
    float best = d[0];
    int result = d[0] == kTaken ? -1 : 0;
    for (size_t k = 1; k < d.size(); ++k)
        if (d[k] < best) {
            best = d[k];
            result = static_cast<int>(k);
        }
    return result;
}

void Interactable::DetectNearestGround(bool onGround) {
    // With no ground below, like every other drop that fits nowhere, back to the scene's place.
    settleOnGround(*this, onGround, [this] { ChangeMySortingOrderAccordingToWorld(); }, [this] { ResetMe(); });
}

}  // namespace playhouse
