/*
 * Builds the JSON text from which the character tests load a rig, clothing items and a floor. The
 * text is glued together from raw string pieces and nothing is parsed or escaped here, so names
 * and fragments passed in must already fit into valid JSON. characterJson joins the small helpers:
 * meshes, hand areas, garment groups, and the lists of paths that point CharacterManager at those
 * garments. Bones and garments are linked by full paths that begin with the character's name, so
 * renaming or moving a nested object means changing each path that leads through it.
 */
#include "tests/game/CharacterFixture.h"

#include <sstream>

namespace playhouse::testing {

namespace {

// Prints a JSON pair with the stream's default six significant digits, enough for the short
// coordinates of the tests.
std::string vec(engine::Vec2 v) {
    std::ostringstream s;
    s << "[" << v.x << ", " << v.y << "]";
    return s.str();
}

// The bone is one full path, put into a list of one. The active flag is written as a word, since
// JSON takes true or false here and not 1 or 0.
std::string mesh(const std::string& name, const std::string& bone, int order, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"class": "MeshSprite", "sprite": "art/kitchen/apple.svg", "sortingOrder": )" +
           std::to_string(order) + R"(, "bones": [")" + bone + R"("]}]})";
}

// Sits 0.5 along the lower arm, at its far end. The turn of 90 cancels the upper arm's -90, so the
// hand's box stays upright while the arm hangs. A thing put into the hand becomes a child of
// Point.
std::string hand(const std::string& name) {
    return R"({"name": ")" + name + R"(", "position": [0.5, 0], "rotation": 90,
               "components": [{"class": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true},
                              {"class": "PlacingObjectData", "isAutoGet": true, "isManualMode": true,
                               "sortingOrderOfPlacingObject": 0}],
               "children": [{"name": "Point"}]})";
}

// The three garments share one order and the spine bone. Number 0 alone starts active, so a fresh
// character wears one garment of each group.
std::string garments(const std::string& character, const std::string& group, const std::string& one, int order) {
    std::string bone = character + "/Bones/Hips/Spine";
    std::string out = R"({"name": ")" + group + R"(", "children": [)";
    for (int i = 0; i < 3; ++i)
        out += (i ? ", " : "") + mesh(one + " " + std::to_string(i), bone, order, i == 0);
    return out + "]}";
}

// Lists the garments in the order garments() creates them, so entry 2 is the garment whose name
// ends in 2. Group and garment names must be the same in both calls, or the paths lead nowhere.
std::string paths(const std::string& character, const std::string& group, const std::string& one) {
    std::string out = "[";
    for (int i = 0; i < 3; ++i) out += std::string(i ? ", " : "") + "\"" + character + "/" + group + "/" + one + " " + std::to_string(i) + "\"";
    return out + "]";
}

}  // namespace

// The areas go in as given. The extra fields land right behind the shoe list, inside the
// CharacterManager object, so they must be empty or begin with a comma.
std::string characterJson(const std::string& name, engine::Vec2 feet, const std::string& areas,
                          const std::string& extraCharacterFields) {
    const std::string spine = name + "/Bones/Hips/Spine";
    std::ostringstream s;
    // Heights add up from the feet: hips at 1, shoulders at 1 + 0.8 = 1.8, and with the arms
    // turned by -90 their two lengths of 0.5 hang down to hands at 0.8. The head area is at 1 +
    // 1.3 = 2.3. The root's box is 2.4 high and shifted up by 1.2, so its lower edge lies at the
    // feet.
    s << R"({"name": ")" << name << R"(", "tag": "Character", "position": )" << vec(feet) << R"(,
      "components": [
        {"class": "BoxCollider2D", "size": [1.2, 2.4], "offset": [0, 1.2]},
        {"class": "CharacterManager", "AutoGetParts": true, "isInCharacterBar": false, "arrayOfAreasToCollideWith": )"
      << areas << R"(, "arrayOfShirts": )" << paths(name, "Shirts", "Shirt") << R"(, "arrayOfPents": )"
      << paths(name, "Pents", "Pent") << R"(, "arrayOfShoes": )" << paths(name, "Shoes", "Shoe") << extraCharacterFields << R"(},
        {"class": "AnimationController", "clips": ["anim/characters/child_idle.json", "anim/characters/child_sit.json",
                                                   "anim/characters/child_lie.json", "anim/characters/child_eat.json"]}],
      "children": [
        {"name": "SpriteMeshes", "children": [)"
      << mesh("LeftArm_2", spine + "/LeftArm_1/LeftArm_3", 0) << ", " << mesh("RightArm_2", spine + "/RightArm_1/RightArm_3", 1)
      << ", " << mesh("Body", spine, 2) << R"(, {"name": "Eyelids", "active": false}, {"name": "Mouth", "active": false},
          {"name": "Blink"}]},
        {"name": "Bones", "children": [{"name": "Hips", "position": [0, 1], "components": [{"class": "Bone2D", "length": 0.2}],
          "children": [{"name": "Spine", "components": [{"class": "Bone2D", "length": 0.8}], "children": [
            {"name": "LeftArm_1", "position": [-0.6, 0.8], "rotation": -90, "components": [{"class": "Bone2D", "length": 0.5}],
             "children": [{"name": "LeftArm_3", "position": [0.5, 0], "components": [{"class": "Bone2D", "length": 0.5}],
                           "children": [)"
      << hand("Left Hand") << R"(]}]},
            {"name": "RightArm_1", "position": [0.6, 0.8], "rotation": -90, "components": [{"class": "Bone2D", "length": 0.5}],
             "children": [{"name": "RightArm_3", "position": [0.5, 0], "components": [{"class": "Bone2D", "length": 0.5}],
                           "children": [)"
      << hand("Right Hand") << R"(]}]},
            {"name": "Head Area", "position": [0, 1.3], "components": [{"class": "BoxCollider2D", "size": [0.8, 0.5], "isTrigger": true},
              {"class": "PlacingObjectData", "isAutoGet": true, "isManualMode": true, "sortingOrderOfPlacingObject": 0}],
             "children": [{"name": "Point"}]},
            {"name": "Neck", "position": [0, 0.8]}, {"name": "Right Hand Goal", "position": [0.6, -0.2]}]},
          {"name": "LeftLeg_1", "position": [-0.2, 0], "rotation": -90, "children": [{"name": "LeftLeg_3", "position": [0.5, 0]}]},
          {"name": "RightLeg_1", "position": [0.2, 0], "rotation": -90, "children": [{"name": "RightLeg_3", "position": [0.5, 0]}]}]}]},
        )"
      << garments(name, "Shirts", "Shirt", 3) << ", " << garments(name, "Pents", "Pent", 4) << ", "
      << garments(name, "Shoes", "Shoe", 5) << "]}";
    return s.str();
}

// The index serves as the held garment's number and also picks the picture shown first, straight
// from the folded array, so it must be 0, 1 or 2. Extra fields follow the last list and need a
// leading comma.
std::string clothJson(const std::string& name, const std::string& tag, engine::Vec2 position, int index,
                      const std::string& areas, const std::string& extraFields) {
    static const char* folded[] = {"art/kitchen/apple.svg", "art/kitchen/loaf.svg", "art/kitchen/pear.svg"};
    static const char* unfolded[] = {"art/kitchen/kettle.svg", "art/kitchen/pot.svg", "art/kitchen/tray.svg"};
    std::ostringstream s;
    s << R"({"name": ")" << name << R"(", "tag": ")" << tag << R"(", "position": )" << vec(position)
      << R"(, "components": [{"class": "SpriteRenderer", "sprite": ")" << folded[index] << R"(", "sortingOrder": 50},
        {"class": "BoxCollider2D"},
        {"class": "ClothAttacherObjects", "targetObjectTag": "Character", "currentIndexHolding": )"
      << index << R"(, "arrayOfAreasToCollideWith": )" << areas << R"(,
         "arrayOfFoldedTextures": [")"
      << folded[0] << R"(", ")" << folded[1] << R"(", ")" << folded[2] << R"("],
         "arrayOfUnFoldedTextures": [")"
      << unfolded[0] << R"(", ")" << unfolded[1] << R"(", ")" << unfolded[2] << R"("])" << extraFields << "}]}";
    return s.str();
}

// The box is centred on y and 1 high: for y = -3.5 it covers -4 to -3, so feet let go slightly
// above the line are still inside the floor.
std::string floorJson(float y) {
    std::ostringstream s;
    s << R"({"name": "Floor", "tag": "Ground", "position": [0, )" << y
      << R"(], "components": [{"class": "BoxCollider2D", "size": [26, 1.0]}]})";
    return s.str();
}

}  // namespace playhouse::testing
