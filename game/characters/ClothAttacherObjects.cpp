/*
 * Settles where a garment ends up when it is let go. InteractedWith first looks at what the item
 * overlaps, then, if that settles nothing and isCheckDownwards is set, at what lies straight
 * below; the first taker ends the search, and with no taker the item goes back through ResetMe.
 * The outcomes are dressing a character, resting in an area or on one of its points, or falling to
 * the ground. They share currentIndexHolding, which picks the picture from both texture arrays and
 * is exchanged with the character's own number when it is dressed. The box collider follows the
 * picture, so it is rebuilt after folding or unfolding.
 */
#include "game/characters/ClothAttacherObjects.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterManager.h"
#include "game/core/AnimationStates.h"
#include "game/interaction/Ground.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

namespace {

constexpr float kOverlapRadius = 0.1f;
// Times both the slide to a point and the shrinking of a swallowed item, so the item vanishes just
// as it arrives.
constexpr float kSnapSeconds = 0.25f;
constexpr float kFallSeconds = 0.5f;
constexpr float kRegrowSeconds = 1.0f;

}  // namespace

// myRenderer is not registered, since onStart finds it again from the object.
void ClothAttacherObjects::reflect(engine::ClassBuilder<ClothAttacherObjects>& c) {
    c.base<Interactable>();
    c.field("arrayOfFoldedTextures", &ClothAttacherObjects::arrayOfFoldedTextures)
        .field("arrayOfUnFoldedTextures", &ClothAttacherObjects::arrayOfUnFoldedTextures)
        .field("currentIndexHolding", &ClothAttacherObjects::currentIndexHolding)
        .field("targetObjectTag", &ClothAttacherObjects::targetObjectTag);
    c.method("GoToGround", &ClothAttacherObjects::GoToGround);
}

void ClothAttacherObjects::onStart() {
    Interactable::onStart();
    // besideThePerson relies on this cached reference alone and does nothing while it is empty.
    myRenderer = sceneObject().getComponent<engine::SpriteRenderer>();
}

void ClothAttacherObjects::showPicture(const std::vector<SpriteRef>& pictures, const char* field) {
    // The direct lookup serves calls that come before onStart has filled myRenderer.
    engine::SpriteRenderer* renderer = myRenderer ? myRenderer.get() : sceneObject().getComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    if (currentIndexHolding < 0 || static_cast<size_t>(currentIndexHolding) >= pictures.size() ||
        !pictures[static_cast<size_t>(currentIndexHolding)]) {
        engine::Log::error("the clothing item \"" + sceneObject().path() + "\" has no picture " + std::to_string(currentIndexHolding) +
                           " in " + field);
        return;
    }
    renderer->sprite = pictures[static_cast<size_t>(currentIndexHolding)];
}

// The old box goes before the new one is added, so a lookup by type cannot return the outdated
// one; pointers to the old box are invalid afterwards. Its trigger and enabled flags carry over,
// which keeps an item that is disabled while being swallowed from becoming grabbable through a
// refit. Without an old box the new one is enabled and not a trigger.
void ClothAttacherObjects::refitCollider() {
    engine::BoxCollider2D* old = sceneObject().getComponent<engine::BoxCollider2D>();
    bool trigger = old && old->isTrigger();
    bool enabled = !old || old->enabled();
    if (old) engine().destroyNow(*old);
    engine::BoxCollider2D& fresh = sceneObject().addComponent<engine::BoxCollider2D>();
    fresh.setTrigger(trigger);
    fresh.setEnabled(enabled);
}

void ClothAttacherObjects::fold() {
    // The picture must change before the refit, because the fresh box takes its size from the
    // picture shown at that moment.
    showPicture(arrayOfFoldedTextures, "arrayOfFoldedTextures");
    refitCollider();
}

void ClothAttacherObjects::ShowUnfolded() {
    showPicture(arrayOfUnFoldedTextures, "arrayOfUnFoldedTextures");
    refitCollider();
}

// Both pictures must exist before anything is changed, so a refused index leaves the item as it
// was.
bool ClothAttacherObjects::holdGarment(int index) {
    if (index < 0 || static_cast<size_t>(index) >= arrayOfFoldedTextures.size() ||
        static_cast<size_t>(index) >= arrayOfUnFoldedTextures.size() || !arrayOfFoldedTextures[static_cast<size_t>(index)] ||
        !arrayOfUnFoldedTextures[static_cast<size_t>(index)])
        return false;
    engine::SpriteRenderer* renderer = myRenderer ? myRenderer.get() : sceneObject().getComponent<engine::SpriteRenderer>();
    // Whether the item lies unfolded is read from the picture on show, compared with the whole
    // unfolded array, because the picture still belongs to the garment held before. This has to
    // happen before currentIndexHolding changes and a new picture is set.
    bool unfolded = false;
    if (renderer)
        for (const SpriteRef& picture : arrayOfUnFoldedTextures) unfolded = unfolded || (picture && renderer->sprite == picture);
    const engine::SceneObject* point = sceneObject().parent();
    const engine::SceneObject* areaObject = point ? point->parent() : nullptr;
    const PlacingObjectData* area = areaObject ? areaObject->getComponent<PlacingObjectData>() : nullptr;
    // The parent counts as a point only if the area two levels up lists it. The starting parent is
    // excluded, so an item the scene placed folded on a shelf point stays folded.
    const bool putOnAPoint = area && point != initParent.get() &&
                             std::any_of(area->arrayOfPoints.begin(), area->arrayOfPoints.end(),
                                         [point](const engine::Ref<engine::SceneObject>& p) { return p.get() == point; });
    currentIndexHolding = index;
    if (unfolded || putOnAPoint) ShowUnfolded();
    else fold();
    return true;
}

void ClothAttacherObjects::InteractedWith() {
    engine::Physics2D& physics = engine::Physics2D::current();
    engine::Vec3 position = sceneObject().worldPosition();

    // What the item overlaps where it was let go: a character to dress, an area, or the ground.
    std::vector<engine::Ref<engine::Collider2D>> near;
    for (engine::Collider2D* c : physics.overlapCircleAll(position.xy(), kOverlapRadius)) near.emplace_back(c);
    // Ground is only noted here, not acted on, so that a character or area later in the list still
    // wins over it.
    bool ground = false;
    for (auto& ref : near) {
        engine::Collider2D* hit = ref.get();
        if (!hit) continue;
        if (!targetObjectTag.empty() && hit->sceneObject().compareTag(targetObjectTag)) {
            CharacterManager* character = hit->sceneObject().getComponent<CharacterManager>();
            // A character in the bar is passed over, and the search goes on with the next
            // collider.
            if (!character || character->isInCharacterBar) continue;
            dress(*character, *hit);
            return;
        }
        if (PlacingObjectData* area = anyAreaOf(*hit)) {
            // The area must also be listed in arrayOfAreasToCollideWith, and its position there is
            // what the point search takes. An area that is not listed, or has no point to offer
            // (-1), is passed over and does not count as ground either.
            for (size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i) {
                if (arrayOfAreasToCollideWith[i].get() != hit) continue;
                engine::Log::info("Object is dragged inside an area");
                if (area->arrayOfPoints.empty()) {
                    placeInsideArea(*area, /*fallToArea=*/false);
                    return;
                }
                int p = FindNearestAvailableChildPointInArea(static_cast<int>(i));
                if (p == -1) continue;
                placeAtPoint(*area, p, /*near=*/true);
                return;
            }
            continue;
        }
        if (isGround(*hit)) ground = true;
    }
    if (ground) {
        fold();
        Interactable::ChangeMySortingOrderAccordingToWorld();  // it lies where it was dropped
        return;
    }
    // Without isCheckDownwards the drop is left to DetectNearestGround and the ray below is not
    // cast.
    if (!isCheckDownwards) {
        DetectNearestGround(true);
        return;
    }

    // Straight down from there.
    std::vector<engine::Ref<engine::Collider2D>> below;
    for (const auto& hit : physics.raycastAll(position.xy(), {0, -1})) below.emplace_back(hit.collider);
    // Unlike the overlap search, the first usable hit in list order decides here: ground met
    // before an area ends the search at once.
    for (auto& ref : below) {
        engine::Collider2D* hit = ref.get();
        if (!hit) continue;
        if (PlacingObjectData* area = anyAreaOf(*hit)) {
            for (size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i) {
                if (arrayOfAreasToCollideWith[i].get() != hit) continue;
                engine::Log::info("We raycasted and get an area with points or nor..");
                if (area->arrayOfPoints.empty()) {
                    placeInsideArea(*area, /*fallToArea=*/true);
                    return;
                }
                int p = FindNearestAvailableChildPointInArea(static_cast<int>(i));
                if (p == -1) continue;
                engine::Log::info(area->sceneObject().name());
                placeAtPoint(*area, p, /*near=*/false);
                return;
            }
            continue;
        }
        if (isGround(*hit)) {
            fold();
            GoToGround();
            return;
        }
    }
    // Reached when nothing below could take the item, for instance when there were only areas with
    // no point to offer.
    ResetMe();
}

void ClothAttacherObjects::placeInsideArea(PlacingObjectData& area, bool fallToArea) {
    sceneObject().setParent(&area.sceneObject(), true);
    sceneObject().setLocalScale(originalScale);
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
    if (fallToArea) {
        engine::Vec3 from = sceneObject().worldPosition();
        // The fall is vertical: an item let go at (1.2, 3) over an area whose object is at height
        // -1 ends at (1.2, -1, 0).
        engine::tweenPosition(sceneObject(), {from.x, area.sceneObject().worldPosition().y, 0}, kFallSeconds);
    }
}

void ClothAttacherObjects::placeAtPoint(PlacingObjectData& area, int pointIndex, bool near) {
    engine::SceneObject* point = area.arrayOfPoints[static_cast<size_t>(pointIndex)].get();
    if (!point) return;  // FindNearestAvailableChildPointInArea never returns a missing point

    // Only a drop right at the area makes a sound; one that arrives from above is silent.
    if (near) PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
    sceneObject().setParent(point, true);
    sceneObject().setLocalScale(originalScale);
    showPicture(arrayOfUnFoldedTextures, "arrayOfUnFoldedTextures");
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), "Default");
    engine::tweenPosition(sceneObject(), point->worldPosition(), kSnapSeconds);

    if (near && area.isTouchedObjectReset) {
        // The area swallows the item, and it reappears at its first place as it lay there. While
        // it shrinks and grows back nothing can grab it (a finger would carry off a speck).
        auto grabbable = [this](bool on) {
            // The collider is looked up on each call and not captured, because fold() replaces it
            // between the first call and the last.
            if (engine::Collider2D* c = sceneObject().getComponent<engine::Collider2D>()) c->setEnabled(on);
        };
        grabbable(false);
        // This shrink runs alongside the slide to the point. When it ends, the item is moved home
        // and folded at once, then set back to zero scale so that it grows from nothing at its
        // first place.
        engine::tweenScale(sceneObject(), 0.0f, kSnapSeconds).onComplete(*this, [this, grabbable] {
            ResetMe();
            fold();
            grabbable(false);
            sceneObject().setLocalScale({0, 0, 0});
            engine::tweenScale(sceneObject(), originalScale, kRegrowSeconds).onComplete(*this, [grabbable] {
                grabbable(true);
            });
        });
    }
    if (area.clipToPlay) {
        // A near drop plays it on what the item ended up in (a character, for a hand); a drop
        // from above on the item itself.
        engine::SceneObject& player = near ? *sceneObject().root() : sceneObject();
        playAnimationState(player, area.clipToPlay->name());
    }
}

// The swap hands over both garments in one step: if the item holds 3 and the character wears 1,
// the character's number becomes 3 and the item's 1. The ChangeMy…To call must follow it, since it
// reads the character's new number and only switches the garment objects without storing the
// index.
void ClothAttacherObjects::dress(CharacterManager& character, engine::Collider2D& collider) {
    engine::Log::info(collider.sceneObject().name());
    const std::string& tag = sceneObject().tag();
    if (tag == "Shirt") {
        std::swap(currentIndexHolding, character.currentShirtNumber);
        character.ChangeMyShirtTo(character.currentShirtNumber);
    } else if (tag == "Pent") {
        std::swap(currentIndexHolding, character.currentPentNumber);
        character.ChangeMyPentTo(character.currentPentNumber);
    } else if (tag == "Shoes") {
        std::swap(currentIndexHolding, character.currentShoesNumber);
        character.ChangeMyShoesTo(character.currentShoesNumber);
    }
    // The swap is already done here, so the item holds the garment taken off whichever way it
    // leaves. With the first hand missing or inactive it goes back through ResetMe; otherwise it
    // drops beside the character.
    engine::SceneObject* leftHand = character.arrayOfHands.empty() ? nullptr : character.arrayOfHands[0].get();
    if (!leftHand || !leftHand->activeSelf()) {
        ResetMe();
        return;
    }
    engine::Log::info("Index:" + std::to_string(currentIndexHolding));
    // The order matters: besideThePerson measures the picture now shown, and GoToGround then
    // changes only the height, keeping the sideways position, and refits the collider.
    showPicture(arrayOfFoldedTextures, "arrayOfFoldedTextures");
    besideThePerson(character);
    GoToGround();
}

void ClothAttacherObjects::besideThePerson(CharacterManager& character) {
    auto* body = character.sceneObject().getComponent<engine::Collider2D>();
    engine::SpriteRenderer* picture = myRenderer.get();
    if (!body || !picture) return;
    const engine::Bounds b = body->bounds();
    // Half of each width plus a gap of 0.15. With half widths of 0.5 and 0.3 the reach is 0.95, so
    // for a body centred at x = 2 and a view centred at 0 the garment lands at 1.05.
    const float reach = b.extents().x + picture->worldBounds().extents().x + 0.15f;
    // Towards the middle of the view, so that it lands in sight.
    engine::Camera* camera = engine::Camera::main();
    // Without a camera the middle equals the body's centre, and the garment goes to the right.
    const float middle = camera ? camera->sceneObject().worldPosition().x : b.center.x;
    const float x = b.center.x + (middle >= b.center.x ? reach : -reach);
    const engine::Vec3 at = sceneObject().worldPosition();
    sceneObject().setWorldPosition({x, at.y, at.z});
}

void ClothAttacherObjects::GoToGround() {
    engine::SceneObject* nearest = nullptr;
    engine::Vec3 position = sceneObject().worldPosition();
    float best = 0;
    for (engine::SceneObject* g : engine().findAllWithTag("Ground")) {
        if (!g->activeInHierarchy()) continue;
        float d = engine::Vec3::distance(g->worldPosition(), position);
        // The first active candidate is taken whatever its distance, so the initial 0 in best is
        // never compared. Distance is measured to the object's position, not to its surface, and a
        // tie keeps the earlier one.
        if (!nearest || d < best) {
            best = d;
            nearest = g;
        }
    }
    // With no active ground object the item stays where it is, and its collider and scale are left
    // alone.
    if (!nearest) return;
    refitCollider();
    sceneObject().setLocalScale(originalScale);
    // The sorting order is set when the fall ends, so it is worked out where the item lies and not
    // where it was let go.
    engine::tweenPositionY(sceneObject(), nearest->worldPosition().y, kFallSeconds).onComplete(*this, [this] {
        Interactable::ChangeMySortingOrderAccordingToWorld();
    });
}

PLAYHOUSE_REGISTER_COMPONENT(ClothAttacherObjects)

}  // namespace playhouse
