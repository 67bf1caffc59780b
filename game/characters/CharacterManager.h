#pragma once
// A character: a draggable person of a play scene, on the character's root object (tagged
// "Character"). It sits at placement points and plays the area's clip there (to sit or lie
// down), stands on the ground where it was dropped, draws above another character standing on
// the same spot, goes back to the bar or to where its drag began when dropped on nothing, wears
// one garment per category, and sorts its arms in front of or behind its body on cues from its
// animation clips.
//
// The rig it expects: the body's mesh sprites under the child "SpriteMeshes", the arms being
// the mesh sprites of its children "LeftArm_2" and "RightArm_2"; under the arm bones "LeftArm_3"
// and "RightArm_3" a hand each (a small placement area whose first child is its point); the
// garments are child objects listed in the three garment arrays, one active per category.

#include <vector>

#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

class CharacterManager : public Interactable {
public:
    // ---- fields, in declaration order ----
    // Stands at a standing point of the character bar; clothes do not dress it then.
    bool isInCharacterBar = true;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfShirts;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfPents;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfShoes;
    // The worn garment of each category; the clothing items keep them (ChangeMy…To does not).
    int currentShirtNumber = 0;
    int currentPentNumber = 0;
    int currentShoesNumber = 0;
    // Find the two hands by bone name at start.
    bool AutoGetParts = false;
    // [0] left hand, [1] right hand: placement-area objects whose first child is their point.
    std::vector<engine::Ref<engine::SceneObject>> arrayOfHands{2};
    // Every active placement area inside the character, collected at start.
    std::vector<engine::Ref<PlacingObjectData>> arrayOfBodyParts;

    static void reflect(engine::ClassBuilder<CharacterManager>& c);

    // Only moves the object to the "InteractableObject" layer (and binds the hidden parts of the
    // rig to its rest pose): a character's original scale is the scene's (or the bar's) value,
    // not its local scale.
    void onCreated() override;
    void onStart() override;

    // Drop resolution of a released character.
    void InteractedWith() override;

    // Cues of the animation clips: the arm goes one above the character's highest order (1) or
    // one below its lowest (anything else). Once an arm has been sorted further cues wait for
    // ResetMyAnimatorEventValues; the latch is shared by both arms.
    void ChangeLeftHandSorting(int orderNumber);
    void ChangeRightHandSorting(int orderNumber);
    void ResetMyAnimatorEventValues();

    // Wears garment `index` of the category: only that one of the array stays active. An index
    // outside the array changes nothing (and says so in the log).
    void ChangeMyShoesTo(int index);
    void ChangeMyShirtTo(int index);
    void ChangeMyPentTo(int index);

private:
    void ResetMyCharacter();
    void DetectNearestGround(bool onGround);
    void ChangeMySortingOrderAccordingToWorld();

    void placeCharacterAtPoint(PlacingObjectData& area, int pointIndex);
    void placeInsideArea(PlacingObjectData& area, bool fallToArea);
    void sortArm(const char* armName, int orderNumber);
    void wear(std::vector<engine::Ref<engine::SceneObject>>& garments, int index, const char* category);

    float screenHeightFromCenter = 0;
    bool stopRecursion = false;
    bool stopAnimationEvent = false;
};

}  // namespace playhouse
