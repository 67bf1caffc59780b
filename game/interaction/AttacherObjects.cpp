/*
 * Draws a thread between a fixed end and the object, and settles where the object goes after a
 * drag. makeThread copies the template on enable, followObject then places both ends each frame,
 * and removeThread clears the references that followObject works through, so without a thread it
 * moves nothing. InteractedWith attaches the object to an allowed area or falls back to
 * ResetAttacherObject. holdingHand looks only at the object's ancestors, so a change of parent is
 * what moves the fixed end into a hand or out of it.
 */
#include "game/interaction/AttacherObjects.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterManager.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

namespace {
constexpr float kMoveTime = 0.25f;
// Radius of the drop search as a share of the picture's world width: a picture 4 units wide
// searches within 1 unit.
constexpr float kSearchShare = 0.25f;
}  // namespace

void AttacherObjects::reflect(engine::ClassBuilder<AttacherObjects>& c) {
    c.base<Interactable>();
    c.field("startingStaticPoint", &AttacherObjects::startingStaticPoint)
        .field("endingMovingPoint", &AttacherObjects::endingMovingPoint)
        .field("ThreadPrefab", &AttacherObjects::ThreadPrefab)
        .field("threadMaterial", &AttacherObjects::threadMaterial)
        .field("threadColor", &AttacherObjects::threadColor)
        .field("threadWidth", &AttacherObjects::threadWidth);
    c.method("ResetAttacherObject", &AttacherObjects::ResetAttacherObject);
}

void AttacherObjects::onEnabled() { makeThread(); }

void AttacherObjects::onDisabled() { removeThread(); }

void AttacherObjects::onDestroyed() { removeThread(); }

void AttacherObjects::makeThread() {
    // Never two threads: an earlier copy goes first.
    removeThread();
    if (ThreadPrefab.path.empty()) return;
    engine::SceneObject* copy = engine().instantiate(ThreadPrefab.path);
    if (!copy) {
        engine::Log::error("AttacherObjects of \"" + sceneObject().path() + "\": no thread template \"" +
                           ThreadPrefab.path + "\"");
        return;
    }
    copy->setActive(true);
    ThreadRenderer* thread = copy->getComponent<ThreadRenderer>();
    engine::LineRenderer* line = thread ? thread->lineRenderer() : nullptr;
    if (!thread || !line || thread->arrayOfThreadPoints.empty()) {
        engine::Log::error("AttacherObjects of \"" + sceneObject().path() + "\": thread template \"" +
                           ThreadPrefab.path + "\" needs a ThreadRenderer with points and a LineRenderer");
        engine().destroy(*copy);
        return;
    }
    threadUsing = thread;
    if (threadMaterial) line->material = threadMaterial;
    // A solid colour along the whole line.
    engine::Color solid{threadColor.r, threadColor.g, threadColor.b, 1};
    // The alpha of threadColor is replaced by 1, so the default {0, 0, 0, 0} gives opaque black.
    line->startColor = solid;
    line->endColor = solid;
    line->startWidth = threadWidth;
    line->endWidth = threadWidth;
    if (engine::SceneObject* first = thread->arrayOfThreadPoints.front().get(); first && startingStaticPoint)
        first->setWorldPosition(startingStaticPoint->worldPosition());
    endPoint = thread->arrayOfThreadPoints.back();
    // Places both ends now, so the new thread does not wait for the next frameStep to reach the
    // object.
    followObject();
}

// May run twice in a row, on disable and then on destroy: the references are cleared at the end,
// so the second run finds no thread.
void AttacherObjects::removeThread() {
    // Hidden at once, removed at the end of the frame (this may run inside a hierarchy's
    // disabled hooks, where objects are not destroyed on the spot).
    if (ThreadRenderer* thread = threadUsing.get()) {
        thread->sceneObject().setActive(false);
        engine().destroy(thread->sceneObject());
    }
    threadUsing.reset();
    endPoint.reset();
}

void AttacherObjects::onStart() {
    Interactable::onStart();
    // Local to the parent the object has at start, so ResetAttacherObject has to set the parent
    // before it glides here.
    initialPosition = sceneObject().localPosition();
}

void AttacherObjects::frameStep() { followObject(); }

// Expects the object's parent to be the point and the point's parent to carry PlacingObjectData,
// with a CharacterManager found from that area upward. A point of an area outside a character
// gives nullptr, and the thread then keeps to startingStaticPoint.
engine::SceneObject* AttacherObjects::holdingHand() const {
    engine::SceneObject* point = sceneObject().parent();
    engine::SceneObject* area = point ? point->parent() : nullptr;
    if (!area || !area->getComponent<PlacingObjectData>()) return nullptr;
    return area->getComponentInParent<CharacterManager>() ? point : nullptr;
}

void AttacherObjects::followObject() {
    if (endPoint && endingMovingPoint) endPoint->setWorldPosition(endingMovingPoint->worldPosition());
    // The string's fixed end is in the hand that holds it, else at its knot on the wall.
    ThreadRenderer* thread = threadUsing.get();
    engine::SceneObject* first = thread && !thread->arrayOfThreadPoints.empty() ? thread->arrayOfThreadPoints.front().get() : nullptr;
    if (!first) return;
    if (engine::SceneObject* hand = holdingHand()) first->setWorldPosition(hand->worldPosition());
    else if (startingStaticPoint) first->setWorldPosition(startingStaticPoint->worldPosition());
}

// The first collider found that is a listed area and can take the object wins; an area that offers
// no point is passed over for the next one. Without a sprite the search radius is 0.
void AttacherObjects::InteractedWith() {
    engine::SpriteRenderer* picture = sceneObject().getComponent<engine::SpriteRenderer>();
    float r = picture ? picture->worldBounds().size.x * kSearchShare : 0;
    auto found = engine::Physics2D::current().overlapCircleAll(sceneObject().worldPosition().xy(), r);
    for (engine::Collider2D* collider : found) {
        PlacingObjectData* area = collider->sceneObject().getComponent<PlacingObjectData>();
        if (!area) continue;
        for (size_t j = 0; j < arrayOfAreasToCollideWith.size(); ++j) {
            if (arrayOfAreasToCollideWith[j].get() != collider) continue;
            engine::Log::info("Object is dragged inside an area");
            // An area without points takes the object where it was dropped: it gets a new parent
            // but no glide.
            if (area->arrayOfPoints.empty()) {
                sceneObject().setParent(&area->sceneObject(), true);
                sceneObject().setLocalScale(originalScale);
                PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource.get());
                ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default");
                return;
            }
            int p = FindNearestAvailableChildPointInArea(static_cast<int>(j));
            if (p < 0) continue;
            engine::SceneObject* point = area->arrayOfPoints[static_cast<size_t>(p)].get();
            if (!point) continue;
            PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource.get());
            sceneObject().setParent(point, true);
            sceneObject().setLocalScale(originalScale);
            ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), "Default");
            // Given to a person, it floats above the hand on its string instead of lying in it.
            engine::Vec3 to = point->worldPosition();
            // holdingHand reads the new parent, so this test works only after setParent above.
            if (holdingHand()) to.y += floatAboveHand();
            engine::tweenPosition(sceneObject(), to, kMoveTime);
            return;
        }
    }
    ResetAttacherObject();
}

float AttacherObjects::floatAboveHand() const {
    // The string's end on the toy (below its middle) comes to rest this far above the hand: the toy
    // floats over the head of who holds it, as a balloon on its string does.
    constexpr float kStringInHand = 2.0f;
    // An object at y 5 with its tie point at 3.5 gives 1.5, so it floats 3.5 above the hand and
    // the tie point ends 2 above it. A tie point higher than the object's position counts as 0,
    // which leaves 2.
    float tie = endingMovingPoint ? sceneObject().worldPosition().y - endingMovingPoint->worldPosition().y : 0;
    return std::max(tie, 0.0f) + kStringInHand;
}

void AttacherObjects::ResetAttacherObject() {
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Default");
    sceneObject().setParent(initParent.get(), true);
    sceneObject().setLocalScale(originalScale);
    // Landing on an area leaves the rotation as it is; only this way back restores it.
    sceneObject().setLocalRotation(originalRotation);
    engine::tweenLocalPosition(sceneObject(), initialPosition, kMoveTime);
}

PLAYHOUSE_REGISTER_COMPONENT(AttacherObjects)

}  // namespace playhouse
