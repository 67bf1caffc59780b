#pragma once
// Something the child can pick up, drag and drop: a cup, a fruit, a toy, a character.
//
// It remembers where the scene put it (parent, local position, scale, rotation, draggability,
// draw order) so it can be put back, raises events when picked up and released, owns the
// sorting rules that draw it over or behind others, and plays its sounds. Its one virtual
// operation, InteractedWith, decides where a dropped object ends up; characters, clothes and
// tethered objects replace it.
//
// The object carries a 2D collider on its own scene object (what the drag controller finds) and
// at least one sprite renderer or mesh sprite in its hierarchy.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Assets.h"

namespace playhouse {

class PlacingObjectData;

// Raised when the object is picked up / released (no arguments).
using OnTocuhStart = engine::Event<>;
using OnTocuhEnded = engine::Event<>;

class Interactable : public engine::Component {
public:
    // ---- scene values, in declaration order ----
    std::vector<engine::Ref<engine::Collider2D>> arrayOfAreasToCollideWith;
    bool isAllowToDrag = true;
    bool isCheckDownwards = true;
    bool isAllowToChangeAnimation = true;
    AnimationClipRef animationToTrigger;
    AudioClipRef tappingSound;
    std::vector<AudioClipRef> arrayOfObjectPlacedSounds;
    bool isLoopType = false;
    float ClipVolume = 0.5f;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Vec3 originalScale{1, 1, 1};
    engine::Vec3 originalPosition;
    engine::Quat originalRotation;
    engine::Ref<engine::SceneObject> lastInteractedWithObject;

    OnTocuhStart OnTouchDown;
    OnTocuhEnded OnTouchEnded;

    static void reflect(engine::ClassBuilder<Interactable>& c);

    // Creation step: records the scene's scale and position, moves to the "InteractableObject" layer.
    void onCreated() override;
    // Start step: records parent, rotation, drag flag and lowest order; sizes the drop search.
    void onStart() override;

    // Where a dropped object ends up (see InteractableDrop.cpp).
    virtual void InteractedWith();

    void StartAction();
    void EndAction();

    // Smallest / largest sorting order over every sprite renderer and mesh sprite of the
    // hierarchy, inactive ones included.
    int GetLowesetSortingOrder();
    int GetHighestSortingOrder();
    // Moves every picture of the hierarchy to `sortingOrderLayer` with the lowest order at `l`,
    // keeping the differences between the parts.
    void ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer);
    // Draw order from the object's height in the world, on "Default". A thing (not a person)
    // that comes to rest behind a person standing in the world, sorted by its height alone, would
    // be hidden by the person's legs (a folded shirt just taken off, fruit from a crate, a toy let
    // go by someone's feet): it is drawn just in front of every person whose body it lies behind.
    void ChangeMySortingOrderAccordingToWorld();
    // The lowest order that draws this thing in front of the people whose body it overlaps (0 when none).
    int inFrontOfPeopleItLiesBehind() const;
    // Back where the scene had it, at once.
    void ResetMe();

    void PlayARandomPlaceOrItemSound(const std::vector<AudioClipRef>& PODSounds, bool isLoop,
                                     engine::AudioSource* mySource);
    void PlayLoopSound();
    void StopLoopSound();

    // Index of the point of area arrayOfAreasToCollideWith[Index] to use, or -1.
    int FindNearestAvailableChildPointInArea(int Index);
    // Lets the object fall onto the nearest ground below it.
    void DetectNearestGround(bool onGround);

    // Recorded at start (read by the save service and the character bar).
    engine::SceneObject* initialParent() const { return initParent.get(); }
    int initialSortingOrder() const { return initSortingOrder; }
    float dropSearchWidth() const { return boundsArea; }

protected:
    engine::Ref<engine::SceneObject> initParent;
    int initSortingOrder = 0;
    bool initAllowToDrag = true;

    // What a search through colliders found: an allowed area that can take the object (with the
    // point to use, or -1 for an area without points), and whether a ground was met on the way.
    // Along a ray the first such area wins (the nearest below). Where the object overlaps
    // several (`nearestSpot`), the one whose spot is nearest to the object wins, the first listed
    // on a tie: a cup let go over a mug standing on a shelf means the mug, not the shelf's free
    // end. An area without points counts from the middle of its box.
    struct AreaSearch {
        PlacingObjectData* area = nullptr;
        int point = -1;
        bool ground = false;
    };
    // `anyArea`: an area counts whether or not its component is enabled (characters), else only
    // an enabled one (plain things).
    AreaSearch searchAreas(const std::vector<engine::Collider2D*>& colliders, const char* logLine, bool anyArea = false,
                           bool nearestSpot = false);

    // The drop cases of InteractedWith, usable by the overrides.
    void placeInsideAreaWithoutPoints(PlacingObjectData& area);
    void placeBelowIntoAreaWithoutPoints(PlacingObjectData& area);
    void placeAtPoint(PlacingObjectData& area, int pointIndex, bool near);
    // The start of every placing at a point: the area's placed sound, then the point's child at
    // the scene's scale and rotation, drawn from the area's order on "Default"; the move onto the
    // point is the caller's.
    void takePlaceAtPoint(PlacingObjectData& area, engine::SceneObject& point);
    void runFeedingEffect(PlacingObjectData& area, engine::SceneObject& point);

private:
    float screenHeightFromCenter = 0;
    float boundsArea = 0.25f;
    bool warnedNoPictures_ = false;

    bool hasPictures();
};

// True when `o` carries a character (the subclass of Interactable that characters use).
bool carriesCharacter(const engine::SceneObject& o);
// The Interactable of a character on `o`, or nullptr.
Interactable* characterOf(const engine::SceneObject& o);

}  // namespace playhouse
