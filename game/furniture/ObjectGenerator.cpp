#include "game/furniture/ObjectGenerator.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/CameraController.h"
#include "game/core/ItemMover.h"
#include "game/core/SoundManager.h"
#include "game/interaction/Interactable.h"

namespace playhouse {

namespace {
Interactable* itemOf(engine::SceneObject& thing) {
    Interactable* item = thing.getComponent<Interactable>();
    if (!item) engine::Log::warning(thing.path() + ": a thing an ObjectGenerator hands out has no Interactable");
    return item;
}
}  // namespace

void ObjectGenerator::reflect(engine::ClassBuilder<ObjectGenerator>& c) {
    c.field("arrayOfObjectsHolding", &ObjectGenerator::arrayOfObjectsHolding)
        .field("isObjectToHideAutoAtStart", &ObjectGenerator::isObjectToHideAutoAtStart)
        .field("currentIndexToActive", &ObjectGenerator::currentIndexToActive)
        .field("instantiationPoint", &ObjectGenerator::instantiationPoint)
        .field("isGenerateInfinite", &ObjectGenerator::isGenerateInfinite)
        .field("isObjectPickWhenClick", &ObjectGenerator::isObjectPickWhenClick)
        .field("tappingSound", &ObjectGenerator::tappingSound)
        .method("OnPressed", &ObjectGenerator::OnPressed)
        .method("OnReleased", &ObjectGenerator::OnReleased);
}

void ObjectGenerator::onStart() {
    for (const auto& ref : arrayOfObjectsHolding) {
        engine::SceneObject* thing = ref.get();
        if (!thing) continue;
        // Stock is not draggable until it is handed out; handOut sets the flag again.
        if (Interactable* item = itemOf(*thing)) item->isAllowToDrag = false;
        if (isObjectToHideAutoAtStart) thing->setActive(false);
    }
}

void ObjectGenerator::OnPressed() {
    CameraController::stop = true;
    if (ItemMover::selectedItem) return;
    if (tappingSound) SoundManager::playEffect(tappingSound);

    // With three things the index runs 0, 1, 2 and then stands at 3. A finite generator stays at 3
    // and turns to its reserve; an infinite one returns to 0 and hands the same objects out again.
    // A restored negative index takes this branch too.
    if (currentIndexToActive < 0 || static_cast<size_t>(currentIndexToActive) >= arrayOfObjectsHolding.size()) {
        if (!isGenerateInfinite) {
            handOutReserve();
            return;
        }
        currentIndexToActive = 0;
    }
    if (arrayOfObjectsHolding.empty()) return;
    engine::SceneObject* thing = arrayOfObjectsHolding[static_cast<size_t>(currentIndexToActive)].get();
    if (thing) handOut(*thing);
    // An empty slot still uses up the tap, so the next one moves past it.
    currentIndexToActive += 1;
}

void ObjectGenerator::OnReleased() {
    CameraController::stop = false;
    engine::SceneObject* thing = inTheFinger.get();
    inTheFinger.reset();
    // A thing handed into the finger and let go over the generator itself (a tap, or a press that
    // never left it) would hang over the crate, and the next tap would pick it up again instead of
    // handing out the next: it lands from the instantiation point instead, as a tap's thing does.
    // The drag controller's drop, a moment after the release, resolves it from there.
    if (!thing || !instantiationPoint || ItemMover::selectedItem.get() != thing) return;
    engine::Camera* camera = engine::Camera::main();
    const engine::Collider2D* own = sceneObject().getComponent<engine::Collider2D>();
    if (!camera || !own) return;
    engine::Vec3 finger = camera->screenToWorldPoint(engine().input().pointerPosition());
    if (own->overlapPoint({finger.x, finger.y})) thing->setWorldPosition(instantiationPoint->worldPosition());
}

void ObjectGenerator::handOutReserve() {
    // With children A, B and C, taps hand out B and then C, which has moved up to index 1; A
    // stays.
    if (sceneObject().childCount() < 2) return;
    engine::SceneObject& thing = *sceneObject().child(1);
    thing.setActive(true);
    if (instantiationPoint) thing.setWorldPosition(instantiationPoint->worldPosition());
    // Off the generator before the drop, so that the drop resolution's placement stands.
    thing.detachToRoot();
    if (Interactable* item = itemOf(thing)) {
        item->isAllowToDrag = true;
        item->InteractedWith();
    }
}

void ObjectGenerator::handOut(engine::SceneObject& thing) {
    engine::Ref<engine::SceneObject> ref(thing);
    thing.detachToRoot();
    thing.setActive(true);
    Interactable* item = itemOf(thing);
    if (!item) return;
    item->isAllowToDrag = true;

    engine::Camera* camera = engine::Camera::main();
    ItemMover* mover = ItemMover::instance.get();
    if (isObjectPickWhenClick && camera && mover) {
        engine::Vec3 pointer = engine().input().pointerPosition();
        engine::Vec3 world = camera->screenToWorldPoint(pointer);
        thing.setWorldPosition({world.x, world.y, 0});
        mover->OnTouchBegin(pointer);
        if (ref && ItemMover::selectedItem.get() == &thing) inTheFinger = ref;
        // When the drag controller could not take it (its release of an earlier drag was still
        // pending), the thing must not stay hanging in the air: it lands as if dropped there.
        if (ref && ItemMover::selectedItem.get() != &thing) item->InteractedWith();
        return;
    }
    dropAtInstantiationPoint(thing, *item);
}

void ObjectGenerator::dropAtInstantiationPoint(engine::SceneObject& thing, Interactable& item) {
    if (instantiationPoint)
        thing.setWorldPosition(instantiationPoint->worldPosition());
    else
        engine::Log::warning(sceneObject().path() +
                             ": ObjectGenerator has no instantiationPoint; the thing drops where it is");
    item.InteractedWith();
}

PLAYHOUSE_REGISTER_COMPONENT(ObjectGenerator)

}  // namespace playhouse
