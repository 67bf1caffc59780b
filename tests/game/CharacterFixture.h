#pragma once
// A small character rig for the game's tests, with the names the character code relies on: the
// root tagged "Character" at the feet, "SpriteMeshes" with "Body", "LeftArm_2" and "RightArm_2",
// bones down to the hands ("LeftArm_3"/"RightArm_3", each holding a hand area with one point), a
// "Head Area" with one point, and three garments per category (garment 0 worn).

#include <string>

#include "engine/core/Math.h"

namespace playhouse::testing {

// JSON of a character named `name` standing with its feet at `feet`; it may be placed on the
// colliders `areas` (a JSON list of paths). Hands and head place at order 0, below the body, so
// that a finger on a held thing finds the character first. Body orders: left arm 0, right arm 1,
// body 2, garments 3 to 5.
std::string characterJson(const std::string& name, engine::Vec2 feet, const std::string& areas = "[]",
                          const std::string& extraCharacterFields = "");

// JSON of a clothing item tagged `tag` holding garment `index`, folded pictures of three
// different sizes and three unfolded ones.
std::string clothJson(const std::string& name, const std::string& tag, engine::Vec2 position, int index,
                      const std::string& areas = "[]", const std::string& extraFields = "");

// JSON of a floor tagged "Ground" whose standing line is y, as wide as the test background.
std::string floorJson(float y);

}  // namespace playhouse::testing
