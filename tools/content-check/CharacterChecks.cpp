/*
 * Tests the characters of a loaded scene one by one, then its clothing items against those
 * characters. The characters are collected once and passed to every item check, because an item is
 * only usable if each character owns as many garments of its category as the item can hand over.
 * Both kinds of check write through the same reporter, and none stops the others, so one run lists
 * the problems of the whole scene.
 */
#include "CharacterChecks.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"

namespace {

using playhouse::CharacterManager;
using playhouse::ClothAttacherObjects;

// Holds the file name once, so that the checks pass only the object, the field and the text. It
// keeps its own copy of the name.
struct Reporter {
    std::string file;
    void operator()(const engine::SceneObject& o, const std::string& field, const std::string& what) const {
        engine::Log::error(file + ": " + o.path() + ": " + field + ": " + what);
    }
};

// Checks one category of garments on a character. `field` and `numberField` are the names used in
// messages, and `current` is the index that should point at the one garment that is switched on.
void checkGarments(const Reporter& report, const CharacterManager& c, const char* field,
                   const std::vector<engine::Ref<engine::SceneObject>>& garments, const char* numberField, int current) {
    // Stops here because an empty array would also fail the count and the index test below, giving
    // three messages for one cause.
    if (garments.empty()) {
        report(c.sceneObject(), field, "no garments");
        return;
    }
    int active = 0;
    for (size_t i = 0; i < garments.size(); ++i) {
        const engine::SceneObject* g = garments[i].get();
        if (!g) report(c.sceneObject(), field, "garment " + std::to_string(i) + " is missing");
        else active += g->activeSelf() ? 1 : 0;
    }
    // Counts each garment's own switch, not whether its parents are active. With shirts 0 and 2
    // on, the count is 2 and is reported; with none on it is 0 and is reported too.
    if (active != 1) report(c.sceneObject(), field, std::to_string(active) + " garments are on; exactly one must be");
    // The range test must come first, since the next branch indexes the array: with 4 garments, 4
    // and -1 are both outside. An empty entry at the index is passed over there, as the loop above
    // has already named it.
    if (current < 0 || static_cast<size_t>(current) >= garments.size())
        report(c.sceneObject(), numberField, "garment " + std::to_string(current) + " is outside " + field);
    else if (garments[static_cast<size_t>(current)] && !garments[static_cast<size_t>(current)]->activeSelf())
        report(c.sceneObject(), numberField, "garment " + std::to_string(current) + " is not the one that is on");
}

void checkCharacter(const Reporter& report, const CharacterManager& c) {
    const engine::SceneObject& o = c.sceneObject();
    if (!o.compareTag("Character")) report(o, "tag", "a character must be tagged \"Character\"");
    const engine::SceneObject* meshes = o.find("SpriteMeshes");
    // The arms are looked up below this child, so without it only the one message is given.
    if (!meshes) {
        report(o, "SpriteMeshes", "the character has no child \"SpriteMeshes\"");
    } else {
        for (const char* arm : {"LeftArm_2", "RightArm_2"}) {
            const engine::SceneObject* a = meshes->find(arm);
            if (!a || !a->getComponent<engine::MeshSprite>())
                report(o, std::string("SpriteMeshes/") + arm, "the arm has no mesh sprite");
        }
    }
    if (!o.getComponent<engine::Collider2D>()) report(o, "Collider2D", "the character has no collider to be picked by");
    for (size_t i = 0; i < 2; ++i) {
        // A list with fewer than two entries yields null for the absent hand instead of being read
        // past its end. Index 0 is the left hand and 1 the right.
        const engine::SceneObject* hand = i < c.arrayOfHands.size() ? c.arrayOfHands[i].get() : nullptr;
        std::string field = "arrayOfHands[" + std::to_string(i) + "]";
        // With AutoGetParts the message names the bone: a list of one hand gives "RightArm_3" for
        // index 1. Without it the message is just "no hand".
        if (!hand) report(o, field, c.AutoGetParts ? "no bone \"" + std::string(i ? "RightArm_3" : "LeftArm_3") + "\" with a hand" : "no hand");
        else if (!hand->getComponent<playhouse::PlacingObjectData>() || !hand->child(0))
            report(o, field, "a hand is a placement area whose first child is its point");
    }
    checkGarments(report, c, "arrayOfShirts", c.arrayOfShirts, "currentShirtNumber", c.currentShirtNumber);
    checkGarments(report, c, "arrayOfPents", c.arrayOfPents, "currentPentNumber", c.currentPentNumber);
    checkGarments(report, c, "arrayOfShoes", c.arrayOfShoes, "currentShoesNumber", c.currentShoesNumber);
}

void checkCloth(const Reporter& report, const ClothAttacherObjects& item, const std::vector<CharacterManager*>& characters) {
    const engine::SceneObject& o = item.sceneObject();
    static const std::set<std::string> categories{"Shirt", "Pent", "Shoes"};
    if (!categories.count(o.tag())) report(o, "tag", "a clothing item is tagged \"Shirt\", \"Pent\" or \"Shoes\"");
    if (item.targetObjectTag.empty()) report(o, "targetObjectTag", "empty: the item would dress no one");
    if (!o.getComponent<engine::SpriteRenderer>()) report(o, "SpriteRenderer", "the item has no sprite renderer to show its garment");
    if (!o.getComponent<engine::BoxCollider2D>()) report(o, "BoxCollider2D", "the item has no box collider");
    // The two picture lists run in parallel, one folded and one unfolded picture per garment, so
    // their lengths must agree.
    const size_t folded = item.arrayOfFoldedTextures.size(), unfolded = item.arrayOfUnFoldedTextures.size();
    if (folded != unfolded)
        report(o, "arrayOfUnFoldedTextures",
               std::to_string(unfolded) + " unfolded pictures for " + std::to_string(folded) + " folded ones");
    for (size_t i = 0; i < folded; ++i)
        if (!item.arrayOfFoldedTextures[i]) report(o, "arrayOfFoldedTextures", "picture " + std::to_string(i) + " is missing");
    for (size_t i = 0; i < unfolded; ++i)
        if (!item.arrayOfUnFoldedTextures[i]) report(o, "arrayOfUnFoldedTextures", "picture " + std::to_string(i) + " is missing");
    // The index must have a picture in both lists: with 3 folded and 2 unfolded ones, index 2 is
    // reported. If either list is empty, no index passes.
    if (item.currentIndexHolding < 0 || static_cast<size_t>(item.currentIndexHolding) >= std::min(folded, unfolded))
        report(o, "currentIndexHolding", "garment " + std::to_string(item.currentIndexHolding) + " has no pictures");
    // Every garment the item can hand over must exist on every character of the scene.
    for (const CharacterManager* c : characters) {
        // The item's tag picks the array to compare with. Another tag gives null and skips the
        // comparison, having been reported above.
        const std::vector<engine::Ref<engine::SceneObject>>* garments = o.tag() == "Shirt"  ? &c->arrayOfShirts
                                                                        : o.tag() == "Pent" ? &c->arrayOfPents
                                                                        : o.tag() == "Shoes" ? &c->arrayOfShoes
                                                                                              : nullptr;
        // The number of folded pictures counts as the number of garments: 4 pictures against 3
        // shirts is reported, while a character with more garments than the item passes.
        if (garments && garments->size() < folded)
            report(o, "arrayOfFoldedTextures",
                   std::to_string(folded) + " garments, but \"" + c->sceneObject().path() + "\" has " + std::to_string(garments->size()));
    }
}

}  // namespace

void checkCharacterContent(engine::Engine& e, const std::string& file) {
    Reporter report{file};
    std::vector<CharacterManager*> characters = e.findComponents<CharacterManager>(true);
    for (const CharacterManager* c : characters) checkCharacter(report, *c);
    for (const ClothAttacherObjects* item : e.findComponents<ClothAttacherObjects>(true)) checkCloth(report, *item, characters);
}
