#include "game/characters/CharacterManager.h"

#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MeshSprite.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterBarController.h"
#include "game/core/AnimationStates.h"
#include "game/core/ItemMover.h"
#include "game/interaction/Ground.h"

namespace playhouse {

namespace {

constexpr float kOverlapRadius = 0.15f;
constexpr float kStackSearchRadius = 2.0f;
constexpr float kSameSpot = 0.1f;
constexpr float kSnapSeconds = 0.25f;
constexpr float kFallSeconds = 0.5f;
// A drag that began this low began in the character bar, at the bottom of the view.
constexpr float kBarHeight = -6.5f;

}  // namespace

void CharacterManager::reflect(engine::ClassBuilder<CharacterManager>& c) {
    c.base<Interactable>();
    c.field("isInCharacterBar", &CharacterManager::isInCharacterBar)
        .field("arrayOfShirts", &CharacterManager::arrayOfShirts)
        .field("arrayOfPents", &CharacterManager::arrayOfPents)
        .field("arrayOfShoes", &CharacterManager::arrayOfShoes)
        .field("currentShirtNumber", &CharacterManager::currentShirtNumber)
        .field("currentPentNumber", &CharacterManager::currentPentNumber)
        .field("currentShoesNumber", &CharacterManager::currentShoesNumber)
        .field("AutoGetParts", &CharacterManager::AutoGetParts)
        .field("arrayOfHands", &CharacterManager::arrayOfHands)
        .field("arrayOfBodyParts", &CharacterManager::arrayOfBodyParts);
    c.method("ChangeLeftHandSorting", &CharacterManager::ChangeLeftHandSorting)
        .method("ChangeRightHandSorting", &CharacterManager::ChangeRightHandSorting)
        .method("ResetMyAnimatorEventValues", &CharacterManager::ResetMyAnimatorEventValues)
        .method("ChangeMyShoesTo", &CharacterManager::ChangeMyShoesTo)
        .method("ChangeMyShirtTo", &CharacterManager::ChangeMyShirtTo)
        .method("ChangeMyPentTo", &CharacterManager::ChangeMyPentTo);
}

void CharacterManager::onCreated() {
    sceneObject().setLayer(engine::Layers::kInteractableObject);
    // The garments not worn (and the parts the clips show now and then) are hidden now, in the
    // rig's rest pose: they take their place on the bones from it, not from whatever pose the
    // character has when they are first shown.
    for (engine::MeshSprite* part : sceneObject().getComponentsInChildren<engine::MeshSprite>(true))
        if (!part->sceneObject().activeInHierarchy()) part->rebind();
}

void CharacterManager::onStart() {
    screenHeightFromCenter = static_cast<float>(engine().screen().height) * 0.5f;
    Interactable::onStart();
    arrayOfHands.resize(2);

    if (AutoGetParts) {
        std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            if (o.name() == "LeftArm_3" && o.child(0)) arrayOfHands[0] = o.child(0);
            if (o.name() == "RightArm_3" && o.child(0)) arrayOfHands[1] = o.child(0);
            for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
        };
        walk(sceneObject());
    }

    arrayOfBodyParts.clear();
    for (PlacingObjectData* part : sceneObject().getComponentsInChildren<PlacingObjectData>(false)) arrayOfBodyParts.emplace_back(part);
}

void CharacterManager::InteractedWith() {
    sceneObject().setLayer(engine::Layers::kInteractableObject);
    isInCharacterBar = false;
    for (auto& hand : arrayOfHands)
        if (engine::SceneObject* h = hand.get()) h->setActive(true);
    if (PlacingObjectData* own = sceneObject().getComponent<PlacingObjectData>()) own->setEnabled(true);

    if (!isAllowToChangeAnimation) {
        DetectNearestGround(true);
        return;
    }

    engine::Physics2D& physics = engine::Physics2D::current();
    engine::Vec3 position = sceneObject().worldPosition();

    // What the character's feet are on where it was let go.
    AreaSearch near = searchAreas(physics.overlapCircleAll(position.xy(), kOverlapRadius), "Object is dragged inside an area",
                                  /*anyArea=*/true, /*nearestSpot=*/true);
    if (near.area) {
        if (near.point < 0) placeInsideArea(*near.area, /*fallToArea=*/false);
        else placeCharacterAtPoint(*near.area, near.point);
        return;
    }
    if (near.ground) {
        ChangeMySortingOrderAccordingToWorld();  // it stands where it was dropped
        return;
    }

    // Straight down from there.
    std::vector<engine::Collider2D*> below;
    for (const auto& hit : physics.raycastAll(position.xy(), {0, -1})) below.push_back(hit.collider);
    AreaSearch down = searchAreas(below, "We raycasted and get an area with points or nor..", /*anyArea=*/true);
    if (down.area) {
        if (down.point < 0) placeInsideArea(*down.area, /*fallToArea=*/true);
        else placeCharacterAtPoint(*down.area, down.point);
        return;
    }
    if (down.ground) {
        DetectNearestGround(false);
        return;
    }
    ResetMyCharacter();
}

void CharacterManager::placeInsideArea(PlacingObjectData& area, bool fallToArea) {
    sceneObject().setParent(&area.sceneObject(), true);
    sceneObject().setLocalScale(originalScale);
    sceneObject().setLocalRotation(originalRotation);
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
    if (fallToArea) {
        engine::Vec3 from = sceneObject().worldPosition();
        engine::tweenPosition(sceneObject(), {from.x, area.sceneObject().worldPosition().y, 0}, kFallSeconds);
    }
    lastInteractedWithObject = &area.sceneObject();
}

void CharacterManager::placeCharacterAtPoint(PlacingObjectData& area, int pointIndex) {
    engine::SceneObject* point = area.arrayOfPoints[static_cast<size_t>(pointIndex)].get();
    if (!point) return;  // FindNearestAvailableChildPointInArea never returns a missing point
    engine::Ref<PlacingObjectData> areaRef(area);
    engine::Ref<engine::SceneObject> pointRef(point);

    takePlaceAtPoint(area, *point);
    engine::tweenPosition(sceneObject(), point->worldPosition(), kSnapSeconds).onComplete(*this, [areaRef, pointRef] {
        if (PlacingObjectData* a = areaRef.get()) a->PlayObjectPlacedEvent(pointRef.get());
    });
    // This is how a character sits or lies down.
    if (area.clipToPlay) playAnimationState(sceneObject(), area.clipToPlay->name());
    lastInteractedWithObject = &area.sceneObject();
}

void CharacterManager::DetectNearestGround(bool onGround) {
    // No ground below: rather than hang in the air, the character goes back to where its drag
    // began (or to the bar), like every other drop that fits nowhere.
    settleOnGround(*this, onGround, [this] { ChangeMySortingOrderAccordingToWorld(); }, [this] { ResetMyCharacter(); });
}

void CharacterManager::ChangeMySortingOrderAccordingToWorld() {
    engine::Vec3 position = sceneObject().worldPosition();
    int stack = 0;
    // A character dropped onto the very spot of another draws in front of it.
    auto near = engine::Physics2D::current().overlapCircleAll(position.xy(), kStackSearchRadius,
                                                              engine::LayerMask(1u << engine::Layers::kInteractableObject));
    for (engine::Collider2D* c : near) {
        engine::SceneObject& other = c->sceneObject();
        if (other.name() == sceneObject().name()) continue;
        CharacterManager* character = other.getComponent<CharacterManager>();
        if (!character) continue;
        if (engine::Vec3::distance(other.worldPosition(), position) <= kSameSpot)
            stack = std::max(stack, character->GetHighestSortingOrder());
    }
    int order = stack + std::abs(static_cast<int>(std::trunc(screenHeightFromCenter)) - static_cast<int>(std::trunc(position.y * 100.0f)));
    ChangeMySortingOrderAccordingToPlace(order, "Default");
}

void CharacterManager::ResetMyCharacter() {
    engine::Log::info("Resetting the Character Position.");
    sceneObject().setWorldRotation(originalRotation);
    CharacterBarController* bar = CharacterBarController::instance.get();

    engine::SceneObject* standingPoint = nullptr;
    if (ItemMover::previousPosition.y <= kBarHeight && bar && !bar->arrayOfStandingPoints.empty()) {
        int i = bar->FindTheNearestChild_WithoutParent(&sceneObject());
        standingPoint = bar->arrayOfStandingPoints[static_cast<size_t>(i)].get();
    }
    if (standingPoint) {
        sceneObject().setParent(standingPoint, false);
        sceneObject().setLocalPosition({0, 0, 0});
        isInCharacterBar = true;
        ChangeMySortingOrderAccordingToPlace(initialSortingOrder(), "Character_Layer");
    } else {
        // Back to where it was picked up (also when the drag began low in a scene without a
        // bar), and it lands there; if that fails too, it stays there.
        sceneObject().detachToRoot();
        sceneObject().setWorldPosition(ItemMover::previousPosition);
        if (!stopRecursion) {
            stopRecursion = true;
            InteractedWith();
        } else {
            // It stays where it was picked up (a spot with no ground, where the scene stood it):
            // drawn there by its height, no longer on the drag layer.
            ChangeMySortingOrderAccordingToWorld();
        }
        stopRecursion = false;
    }
    // In the bar it stands at the bar's size; back in the scene at its own (the bar's size too
    // when the bar made that the characters' original scale).
    if (standingPoint) sceneObject().setLocalScale({bar->CharacterScalingUpFactor, bar->CharacterScalingUpFactor, 1});
    else sceneObject().setLocalScale(originalScale);
}

void CharacterManager::ChangeLeftHandSorting(int orderNumber) { sortArm("LeftArm_2", orderNumber); }

void CharacterManager::ChangeRightHandSorting(int orderNumber) { sortArm("RightArm_2", orderNumber); }

void CharacterManager::ResetMyAnimatorEventValues() { stopAnimationEvent = false; }

void CharacterManager::sortArm(const char* armName, int orderNumber) {
    if (stopAnimationEvent) return;
    stopAnimationEvent = true;
    int order = orderNumber == 1 ? GetHighestSortingOrder() + 1 : GetLowesetSortingOrder() - 1;
    engine::SceneObject* arm = sceneObject().find(std::string("SpriteMeshes/") + armName);
    engine::MeshSprite* mesh = arm ? arm->getComponent<engine::MeshSprite>() : nullptr;
    if (!mesh) {
        engine::Log::error("the character \"" + sceneObject().path() + "\" has no mesh sprite \"SpriteMeshes/" + armName + "\"");
        return;
    }
    mesh->sortingOrder = order;
}

void CharacterManager::ChangeMyShoesTo(int index) { wear(arrayOfShoes, index, "arrayOfShoes"); }

void CharacterManager::ChangeMyShirtTo(int index) { wear(arrayOfShirts, index, "arrayOfShirts"); }

void CharacterManager::ChangeMyPentTo(int index) { wear(arrayOfPents, index, "arrayOfPents"); }

void CharacterManager::wear(std::vector<engine::Ref<engine::SceneObject>>& garments, int index, const char* category) {
    // A garment that does not exist would leave the character wearing nothing of the category.
    if (index < 0 || static_cast<size_t>(index) >= garments.size() || !garments[static_cast<size_t>(index)]) {
        engine::Log::error("the character \"" + sceneObject().path() + "\" has no garment " + std::to_string(index) + " in " +
                           category);
        return;
    }
    for (auto& garment : garments)
        if (engine::SceneObject* g = garment.get()) g->setActive(false);
    garments[static_cast<size_t>(index)]->setActive(true);
}

PLAYHOUSE_REGISTER_COMPONENT(CharacterManager)

}  // namespace playhouse
