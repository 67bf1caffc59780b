/*
 * Turns the scene's touch events into a drag of one object. A press searches the colliders under
 * the finger, chooses one and lifts it; moves then place it from the offset stored at pick-up; a
 * release waits briefly before the drop. The held object and the `stop` flag are static, which
 * lets the static release path share them with the handlers. `stop` is raised at pick-up and
 * lowered only when the drop finishes, so the steps of two drags cannot interleave.
 */
#include "game/core/ItemMover.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/core/AnimationStates.h"
#include "game/core/MainScript.h"
#include "game/core/SoundManager.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/KeepInSight.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

engine::Ref<ItemMover> ItemMover::instance;
engine::Ref<engine::SceneObject> ItemMover::selectedItem;
engine::Vec3 ItemMover::previousPosition;
bool ItemMover::stop = false;

namespace {
// Static members outlive a scene, so they are registered for a reset that leaves no held object
// and no raised `stop` behind.
const bool resetRegistered = engine::StaticReset::add([] {
    ItemMover::instance.reset();
    ItemMover::selectedItem.reset();
    ItemMover::previousPosition = {};
    ItemMover::stop = false;
});

constexpr float kPickRadius = 0.1f;
// Start value for the search for the topmost object; the comparison is strict, so an object whose
// highest order is -100 or lower is not picked.
constexpr int kNoOrder = -100;
constexpr float kReleaseDelay = 0.05f;

// Switches the colliders of the placing areas that belong to the item itself. They go off at
// pick-up and come back only after the drop has been resolved.
void setAreaCollidersEnabled(engine::SceneObject& item, bool enabled) {
    for (PlacingObjectData* area : item.getComponentsInChildren<PlacingObjectData>(true))
        if (engine::Collider2D* c = area->myCollider2D.get()) c->setEnabled(enabled);
}
}  // namespace

void ItemMover::reflect(engine::ClassBuilder<ItemMover>& c) {
    c.field("interactableLayer", &ItemMover::interactableLayer)
        .field("isScalingEffectUse", &ItemMover::isScalingEffectUse)
        .field("TopYLimit", &ItemMover::TopYLimit)
        .field("BottomYLimit", &ItemMover::BottomYLimit)
        .field("minScaling", &ItemMover::minScaling)
        .field("maxScaling", &ItemMover::maxScaling);
}

void ItemMover::onCreated() { instance = this; }

void ItemMover::onEnabled() {
    MainScript::TouchBegin.add(this, &ItemMover::OnTouchBegin);
    MainScript::TouchMoved.add(this, &ItemMover::OnTouchMoved);
    MainScript::TouchEnded.add(this, &ItemMover::OnTouchEnded);
}

void ItemMover::onDisabled() {
    MainScript::TouchBegin.remove(this, &ItemMover::OnTouchBegin);
    MainScript::TouchMoved.remove(this, &ItemMover::OnTouchMoved);
    MainScript::TouchEnded.remove(this, &ItemMover::OnTouchEnded);
}

// The height limit is copied once here, so a later change of the dispatcher's value does not reach
// this mover.
void ItemMover::onStart() {
    myCamera = engine::Camera::main();
    screenMaxHeight = MainScript::maxHeightFromCenter;
}

void ItemMover::OnTouchBegin(engine::Vec3 mosPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vec3 world = camera->screenToWorldPoint(mosPos);
    if (stop) return;

    auto found = engine::Physics2D::current().overlapCircleAll(world.xy(), kPickRadius, interactableLayer);
    if (found.empty()) return;

    int best = kNoOrder;
    engine::Collider2D* chosen = nullptr;
    for (engine::Collider2D* c : found) {
        Interactable* item = c->sceneObject().getComponent<Interactable>();
        if (!item || !item->isAllowToDrag) continue;
        int order = item->GetHighestSortingOrder();
        // On equal orders the first one found stays: with orders 5, 8, 8 the first 8 is chosen.
        if (order > best) {
            best = order;
            chosen = c;
        }
    }
    if (!chosen) return;
    if (CharacterManager* character = chosen->sceneObject().getComponent<CharacterManager>())
        chosen = heldThingOrHat(*character, found, chosen);
    pickUp(chosen->sceneObject());
}

void ItemMover::pickUp(engine::SceneObject& object) {
    Interactable* item = object.getComponent<Interactable>();
    if (!item) return;
    // StartAction can run listeners that destroy the object, so this reference is what tells
    // whether it may still be touched.
    engine::Ref<engine::SceneObject> objectRef(object);

    if (item->tappingSound) SoundManager::playEffect(item->tappingSound);
    CameraController::stop = true;
    stop = true;
    selectedItem = &object;

    // Detaching comes first: at the root, the local scale and rotation set next are no longer
    // multiplied by a parent's.
    object.detachToRoot();
    object.setLocalScale(item->originalScale);
    object.setLocalRotation(item->originalRotation);
    previousPosition = object.worldPosition();
    item->StartAction();
    if (!objectRef) return;  // a pick-up listener removed it
    // A clothing item is held unfolded, with a collider that fits the unfolded picture.
    if (auto* cloth = object.getComponent<ClothAttacherObjects>()) cloth->ShowUnfolded();

    for (auto* s : object.getComponentsInChildren<engine::SpriteRenderer>(false)) s->sortingLayerName = "Drag_Layer";
    for (auto* m : object.getComponentsInChildren<engine::MeshSprite>(false)) m->sortingLayerName = "Drag_Layer";

    engine::Camera* camera = engine::Camera::main();
    engine::Vec3 pointer = camera ? camera->screenToWorldPoint(engine().input().pointerPosition()) : engine::Vec3{};
    // Keeps the grabbed spot under the finger instead of centring the object on it: an object at
    // (3, 2) pressed at (2.5, 1.5) gets the offset (0.5, 0.5), which each move adds back.
    offset = object.worldPosition() - engine::Vec3{pointer.x, pointer.y, 0};

    setAreaCollidersEnabled(object, false);
    if (item->isAllowToChangeAnimation && hasAnimationController(object)) playFirstClip(object);
    item->StopLoopSound();

    if (engine::SceneObject* last = item->lastInteractedWithObject.get()) {
        if (hasAnimationController(*last)) {
            playFirstClip(*last);
            if (Interactable* lastItem = last->getComponent<Interactable>()) lastItem->isAllowToChangeAnimation = true;
            if (PlacingObjectData* lastArea = last->getComponent<PlacingObjectData>()) lastArea->StopLoopSound();
            item->lastInteractedWithObject.reset();
        }
    }
}

// Starts from the collider already chosen and returns it unchanged when neither rule applies. Only
// colliders in `found` can replace it, so a held thing that the finger does not touch is not
// taken.
engine::Collider2D* ItemMover::heldThingOrHat(CharacterManager& character, const std::vector<engine::Collider2D*>& found,
                                              engine::Collider2D* chosen) {
    // A finger on a character and on what it holds takes the held thing (the later hand wins)...
    for (auto& handRef : character.arrayOfHands) {
        engine::SceneObject* hand = handRef.get();
        // The held thing sits two levels below the hand: the hand's first child is the holding
        // point, and that point's first child is the thing.
        engine::SceneObject* point = hand ? hand->child(0) : nullptr;
        engine::SceneObject* held = point ? point->child(0) : nullptr;
        if (!held) continue;
        engine::Collider2D* heldCollider = held->getComponent<engine::Collider2D>();
        for (engine::Collider2D* c : found)
            if (c == heldCollider) chosen = c;
    }
    // ...and, while its head area holds something, anything named like a hat wins over both.
    for (engine::BoxCollider2D* box : character.sceneObject().getComponentsInChildren<engine::BoxCollider2D>(false)) {
        engine::SceneObject& head = box->sceneObject();
        if (head.name() != "Head Area" || !head.child(0) || head.child(0)->childCount() == 0) continue;
        for (engine::Collider2D* c : found) {
            engine::Log::info(c->sceneObject().name());
            // The match is case-sensitive and works anywhere in the name; with several matches the
            // last one found wins.
            if (c->sceneObject().name().find("Hat") != std::string::npos) chosen = c;
        }
    }
    return chosen;
}

// Lower on the screen means larger. With limit -2 and scales 0.4 to 1, y = -1 gives t = 0.5 and
// scale 0.7; y at 0 or above gives 0.4, and y at -2 or below gives 1. BottomYLimit must not be 0,
// because y is divided by it.
float ItemMover::scaleForHeight(float y) const {
    float t = std::clamp(y / BottomYLimit, 0.0f, 1.0f);
    return minScaling + (maxScaling - minScaling) * t;
}

void ItemMover::OnTouchMoved() {
    engine::SceneObject* item = selectedItem.get();
    if (!item) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vec3 pointer = camera->screenToWorldPoint(engine().input().pointerPosition());
    engine::Vec3 target = engine::Vec3{pointer.x, pointer.y, 0} + offset;
    // The pointer supplies only x and y; the object keeps its own depth.
    target.z = item->worldPosition().z;
    float cameraY = camera->sceneObject().worldPosition().y;
    // Only the height is limited, relative to the camera: camera y 1 and half height 5 allow -4 to
    // 6.
    target.y = std::clamp(target.y, cameraY - screenMaxHeight, cameraY + screenMaxHeight);
    item->setWorldPosition(target);
    if (isScalingEffectUse) {
        // Read after the move, so the scale follows the limited height and not the raw finger
        // position.
        float s = scaleForHeight(item->worldPosition().y);
        item->setLocalScale({s, s, s});
    }
}

void ItemMover::OnTouchEnded() { startRoutine(x()); }

// During the wait the object is still selected and `stop` is still set, so other handlers of the
// release can see the drag and no new pick-up can start.
engine::Routine ItemMover::x() {
    co_await engine::wait(kReleaseDelay);
    dropSelectedItem();
}

void ItemMover::dropSelectedItem() {
    if (engine::SceneObject* object = selectedItem.get()) {
        Interactable* item = object->getComponent<Interactable>();
        // Emptied before the drop callbacks run, so code they call already sees no drag in
        // progress.
        selectedItem.reset();
        if (item) {
            // Each callback may destroy the item, so the reference is tested again before every
            // further step.
            engine::Ref<Interactable> itemRef(item);
            item->EndAction();
            // Held by one end at the screen's edge, it may hang beyond what the camera can show.
            if (itemRef) keepInSight(item->sceneObject());
            if (itemRef) item->InteractedWith();
            if (itemRef) setAreaCollidersEnabled(item->sceneObject(), true);
        }
    }
    // Outside the condition on purpose: the camera and the next pick-up are freed even when the
    // held object has vanished or was taken over during the drag.
    CameraController::stop = false;
    stop = false;
}

void ItemMover::releaseNow() {
    if (!selectedItem) return;
    // The order of a real release: the bar's handler first, the drop after it.
    CharacterBarController* bar = CharacterBarController::instance.get();
    if (bar && bar->isActiveAndEnabled()) bar->OnTouchEnded();
    // If the bar's handler has emptied the selection, this call only clears the flags.
    dropSelectedItem();
}

// Reads the world height but writes the local scale, so under a scaled parent the visible size is
// multiplied by that parent's scale. A null object, or scaling switched off, changes nothing.
void ItemMover::ChangeMyScaleAccordingToWorld(engine::SceneObject* objectToScale) {
    if (!objectToScale || !isScalingEffectUse) return;
    float s = scaleForHeight(objectToScale->worldPosition().y);
    objectToScale->setLocalScale({s, s, s});
}

PLAYHOUSE_REGISTER_COMPONENT(ItemMover)

}  // namespace playhouse
