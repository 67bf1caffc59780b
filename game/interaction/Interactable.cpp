/*
 * Records a draggable object's starting state, orders its pictures for drawing, puts it back and
 * plays its sounds. onCreated and onStart together record what ResetMe restores, so ResetMe relies
 * on both having run. Sorting by place and sorting by height in the world both end in
 * ChangeMySortingOrderAccordingToPlace, which shifts the whole hierarchy by one amount. The height
 * path also asks the physics world for characters close by, so that overlapping people and things
 * get a fitting order.
 */
#include "game/interaction/Interactable.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LoopingSource.h"
#include "game/core/SoundManager.h"

namespace playhouse {

// The starting parent, drag flag and lowest order, like the screen and search sizes, are not
// registered here; onStart works them out afresh.
void Interactable::reflect(engine::ClassBuilder<Interactable>& c) {
    c.field("arrayOfAreasToCollideWith", &Interactable::arrayOfAreasToCollideWith)
        .field("isAllowToDrag", &Interactable::isAllowToDrag)
        .field("isCheckDownwards", &Interactable::isCheckDownwards)
        .field("isAllowToChangeAnimation", &Interactable::isAllowToChangeAnimation)
        .field("animationToTrigger", &Interactable::animationToTrigger)
        .field("tappingSound", &Interactable::tappingSound)
        .field("arrayOfObjectPlacedSounds", &Interactable::arrayOfObjectPlacedSounds)
        .field("isLoopType", &Interactable::isLoopType)
        .field("ClipVolume", &Interactable::ClipVolume)
        .field("myAudioSource", &Interactable::myAudioSource)
        .field("originalScale", &Interactable::originalScale)
        .field("originalPosition", &Interactable::originalPosition)
        .field("originalRotation", &Interactable::originalRotation)
        .field("lastInteractedWithObject", &Interactable::lastInteractedWithObject);
    c.method("InteractedWith", &Interactable::InteractedWith)
        .method("ResetMe", &Interactable::ResetMe)
        .method("StartAction", &Interactable::StartAction)
        .method("EndAction", &Interactable::EndAction)
        .method("ChangeMySortingOrderAccordingToWorld", &Interactable::ChangeMySortingOrderAccordingToWorld)
        .method("PlayLoopSound", &Interactable::PlayLoopSound)
        .method("StopLoopSound", &Interactable::StopLoopSound);
}

bool carriesCharacter(const engine::SceneObject& o) { return characterOf(o) != nullptr; }

// The class is matched by its registered name, so this file does not need the character class
// itself. Dead components and those without class information are passed over.
Interactable* characterOf(const engine::SceneObject& o) {
    for (const auto& c : o.components())
        if (c->isAlive() && c->classInfo() && c->classInfo()->isA("CharacterManager"))
            return dynamic_cast<Interactable*>(c.get());
    return nullptr;
}

void Interactable::onCreated() {
    originalScale = sceneObject().localScale();
    originalPosition = sceneObject().localPosition();
    sceneObject().setLayer(engine::Layers::kInteractableObject);
}

void Interactable::onStart() {
    screenHeightFromCenter = static_cast<float>(engine().screen().height) * 0.5f;
    initParent = sceneObject().parent();
    originalRotation = sceneObject().localRotation();
    initAllowToDrag = isAllowToDrag;
    initSortingOrder = GetLowesetSortingOrder();

    // The drop search is sized by the first active picture: the object itself first, then depth first.
    auto sprites = sceneObject().getComponentsInChildren<engine::SpriteRenderer>(false);
    // InteractedWith uses a quarter of this width as its search radius: a picture 2 wide searches
    // within 0.5. With no active picture the default width of 0.25 stays, giving a radius of
    // 0.0625.
    if (!sprites.empty()) {
        boundsArea = sprites.front()->worldBounds().size.x;
    } else {
        auto meshes = sceneObject().getComponentsInChildren<engine::MeshSprite>(false);
        if (!meshes.empty()) boundsArea = meshes.front()->worldBounds().size.x;
    }

    if (isLoopType) myAudioSource = &addLoopingSource(sceneObject(), ClipVolume);
}

void Interactable::StartAction() {
    if (OnTouchDown.hasHandlers()) OnTouchDown.raise();
}

void Interactable::EndAction() {
    if (OnTouchEnded.hasHandlers()) OnTouchEnded.raise();
}

// Guards the order searches below, which read the front of a list and need at least one picture.
// The error is logged once per object, however often the order is asked for.
bool Interactable::hasPictures() {
    bool any = !sceneObject().getComponentsInChildren<engine::SpriteRenderer>(true).empty() ||
               !sceneObject().getComponentsInChildren<engine::MeshSprite>(true).empty();
    if (!any && !warnedNoPictures_) {
        warnedNoPictures_ = true;
        engine::Log::error("the interactable \"" + sceneObject().path() + "\" has no sprite renderer or mesh sprite");
    }
    return any;
}

int Interactable::GetLowesetSortingOrder() {
    if (!hasPictures()) return 0;
    auto sprites = sceneObject().getComponentsInChildren<engine::SpriteRenderer>(true);
    auto meshes = sceneObject().getComponentsInChildren<engine::MeshSprite>(true);
    // Starting from a real picture's order rather than 0 keeps the result right when all the
    // orders are positive; hasPictures ensures that meshes is not empty when sprites is.
    int order = !sprites.empty() ? sprites.front()->sortingOrder : meshes.front()->sortingOrder;
    for (auto* s : sprites) order = std::min(order, s->sortingOrder);
    for (auto* m : meshes) order = std::min(order, m->sortingOrder);
    return order;
}

int Interactable::GetHighestSortingOrder() {
    if (!hasPictures()) return 0;
    auto sprites = sceneObject().getComponentsInChildren<engine::SpriteRenderer>(true);
    auto meshes = sceneObject().getComponentsInChildren<engine::MeshSprite>(true);
    int order = !sprites.empty() ? sprites.front()->sortingOrder : meshes.front()->sortingOrder;
    for (auto* s : sprites) order = std::max(order, s->sortingOrder);
    for (auto* m : meshes) order = std::max(order, m->sortingOrder);
    return order;
}

void Interactable::ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer) {
    // The shift is taken once, before any order changes. With parts at 3 and 5 and l = 10 it is 7,
    // so they end at 10 and 12.
    int d = l - GetLowesetSortingOrder();
    for (auto* s : sceneObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        s->sortingLayerName = sortingOrderLayer;
        s->sortingOrder += d;
    }
    for (auto* m : sceneObject().getComponentsInChildren<engine::MeshSprite>(true)) {
        m->sortingLayerName = sortingOrderLayer;
        m->sortingOrder += d;
    }
}

void Interactable::ChangeMySortingOrderAccordingToWorld() {
    engine::Vec3 position = sceneObject().worldPosition();
    int bonus = 0;
    if (carriesCharacter(sceneObject())) {
        // A character standing over another character draws above it.
        auto near = engine::Physics2D::current().overlapCircleAll(position.xy(), 0.4f,
                                                                  engine::LayerMask(1u << engine::Layers::kInteractableObject));
        for (engine::Collider2D* c : near) {
            engine::SceneObject& other = c->sceneObject();
            // Skipping by name leaves out the object's own collider, and also any other object
            // that shares its name.
            if (other.name() == sceneObject().name()) continue;
            Interactable* character = characterOf(other);
            if (!character) continue;
            // The circle finds colliders that reach within 0.4, while this test compares the
            // positions of the two objects, so a large body standing farther off adds nothing.
            if (engine::Vec3::distance(other.worldPosition(), position) < 0.5f)
                bonus = std::max(bonus, character->GetHighestSortingOrder());
        }
    }
    // Lower in the world means a higher order, drawn in front. On a screen 1080 high the half is
    // 540: y = 1 gives 440 and y = -2 gives 740. The bonus is added on top, so a neighbour whose
    // highest order is 700 lifts 740 to 1440.
    int order = std::abs(static_cast<int>(std::trunc(screenHeightFromCenter)) - static_cast<int>(std::trunc(100.0f * position.y))) +
                bonus;
    // For a thing the people's order is a minimum, not an addition: one already in front by its
    // height keeps its order.
    if (!carriesCharacter(sceneObject())) order = std::max(order, inFrontOfPeopleItLiesBehind());
    ChangeMySortingOrderAccordingToPlace(order, "Default");
}

int Interactable::inFrontOfPeopleItLiesBehind() const {
    auto* own = sceneObject().getComponent<engine::Collider2D>();
    // With its collider missing or switched off the object has no box to compare, and 0 leaves the
    // height order unchanged.
    if (!own || !own->isActiveAndEnabled()) return 0;
    const engine::Bounds where = own->bounds();
    // The circle only gathers candidates, and the box test in the loop decides. A thing 1 wide and
    // 1 high has half extents of 0.5 and searches within 3.5.
    const float reach = std::max(where.extents().x, where.extents().y) + 3.0f;  // a body's half height and more
    int front = 0;
    for (engine::Collider2D* c : engine::Physics2D::current().overlapCircleAll(
             where.center.xy(), reach, engine::LayerMask(1u << engine::Layers::kInteractableObject))) {
        Interactable* person = characterOf(c->sceneObject());
        if (!person || !c->bounds().intersects2D(where)) continue;
        // One more than the person's topmost part, since the thing must clear the whole body: a
        // highest order of 745 gives 746. With several people the largest wins.
        front = std::max(front, person->GetHighestSortingOrder() + 1);
    }
    return front;
}

// The parent comes first, because the local scale and position that follow are relative to it.
// lastInteractedWithObject is left as it was.
void Interactable::ResetMe() {
    sceneObject().setParent(initParent.get(), true);
    sceneObject().setLocalScale(originalScale);
    sceneObject().setLocalPosition(originalPosition);
    sceneObject().setWorldRotation(originalRotation);
    isAllowToDrag = initAllowToDrag;
    // placeAtPoint switches the collider off while an object shrinks away; without this the object
    // would come back but could not be picked up again.
    if (engine::Collider2D* c = sceneObject().getComponent<engine::Collider2D>()) c->setEnabled(true);
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, "Default");
}

void Interactable::PlayARandomPlaceOrItemSound(const std::vector<AudioClipRef>& PODSounds, bool isLoop,
                                               engine::AudioSource* mySource) {
    engine::Random& random = engine::Platform::random();
    // The area's sounds take precedence, and the object's own list is used only when the area has
    // none. A looping area sound without a source therefore stays silent instead of falling back
    // to the object's sounds.
    if (!PODSounds.empty()) {
        const AudioClipRef& clip = PODSounds[static_cast<size_t>(random.range(0, static_cast<int>(PODSounds.size())))];
        if (isLoop) {
            if (!mySource) {
                engine::Log::warning("a looping placed sound for \"" + sceneObject().path() + "\" has no audio source");
                return;
            }
            mySource->setClip(clip);
            mySource->play();
        } else {
            SoundManager::playEffect(clip);
        }
        return;
    }
    if (arrayOfObjectPlacedSounds.empty()) return;
    if (isLoopType) {
        PlayLoopSound();
        return;
    }
    SoundManager::playEffect(
        arrayOfObjectPlacedSounds[static_cast<size_t>(random.range(0, static_cast<int>(arrayOfObjectPlacedSounds.size())))]);
}

void Interactable::PlayLoopSound() {
    engine::AudioSource* source = myAudioSource.get();
    // The source is normally the one onStart adds for loop types, so for other objects without a
    // source set this call does nothing.
    if (!source || arrayOfObjectPlacedSounds.empty()) return;
    engine::Random& random = engine::Platform::random();
    source->setClip(arrayOfObjectPlacedSounds[static_cast<size_t>(random.range(0, static_cast<int>(arrayOfObjectPlacedSounds.size())))]);
    source->play();
}

void Interactable::StopLoopSound() {
    if (engine::AudioSource* source = myAudioSource.get()) {
        source->stop();
        // Dropping the clip loses nothing, as PlayLoopSound picks and sets a new one before each
        // start.
        source->clearClip();
    }
}

PLAYHOUSE_REGISTER_COMPONENT(Interactable)

}  // namespace playhouse
