#pragma once
// A clothing item: a garment lying in a play scene (folded on a shelf, in a wardrobe, on the
// floor). Held, it shows the garment unfolded; dropped on a character standing in the scene it
// dresses the character, and the garment the character wore before takes its place in the item,
// folded, and falls to the ground. Dropped elsewhere it lands on a placement point (unfolded),
// lies folded on the ground, or goes back to where it came from.
//
// The garment category is the tag of the item's own object: "Shirt", "Pent" or "Shoes". The item
// holds one garment at a time, by index; the same index selects the garment inside every
// character and the item's own pictures.
//
// The garment a character took off falls beside the character's feet, to the side of the middle
// of the view: let go where the child dropped it, in the middle of the body, it lay behind the
// legs (or, drawn in front, over them) and looked like part of the body.

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Interactable.h"

namespace playhouse {

class CharacterManager;
class PlacingObjectData;

class ClothAttacherObjects : public Interactable {
public:
    // ---- scene values, in declaration order ----
    std::vector<SpriteRef> arrayOfFoldedTextures;
    std::vector<SpriteRef> arrayOfUnFoldedTextures;
    int currentIndexHolding = 0;
    // Tag of the colliders that count as a character to dress.
    std::string targetObjectTag;

    static void reflect(engine::ClassBuilder<ClothAttacherObjects>& c);

    void onStart() override;

    // Drop resolution of a released clothing item.
    void InteractedWith() override;
    // Drops to the height of the nearest ground object of the scene, folded.
    void GoToGround();

    // The held garment, unfolded, with a collider fitted to the picture (the drag controller
    // shows it so when the item is picked up).
    void ShowUnfolded();

    // For the save service: holds garment `index` (when the item has pictures for it) and shows
    // it as the item lies now: unfolded at a point it was put on, folded elsewhere or where the
    // scene put it folded. False when there is no such garment.
    bool holdGarment(int index);

private:
    void fold();
    // Shows picture `index` of `pictures` on the item; an index outside the array keeps the picture.
    void showPicture(const std::vector<SpriteRef>& pictures, const char* field);
    // Replaces the box collider by a fresh one, which fits itself to the picture shown now.
    void refitCollider();
    void dress(CharacterManager& character, engine::Collider2D& collider);
    // Moves the item sideways to just beside the character's body.
    void besideThePerson(CharacterManager& character);
    void placeAtPoint(PlacingObjectData& area, int pointIndex, bool near);
    void placeInsideArea(PlacingObjectData& area, bool fallToArea);

    engine::Ref<engine::SpriteRenderer> myRenderer;
};

}  // namespace playhouse
