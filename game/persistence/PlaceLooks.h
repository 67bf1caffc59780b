#pragma once
// The looks of a place that its state record cannot hold, for the looks file beside the record
// (nrbf/SceneLooks.h): the garments each character wears and the garment each clothing item
// holds. Characters and items are named by their scene object's name (the k-th of a name in
// the scene's order, should two share one), so the file reads the same after a thing has moved.

#include "engine/core/Engine.h"
#include "nrbf/SceneLooks.h"

namespace playhouse {

// Every character and clothing item of the scene now, hidden ones too.
nrbf::SceneLooks recordLooks(engine::Engine& engine);

// Dresses the characters and gives the items their garments. An entry naming nobody, or a
// garment a character or an item does not have, is left as designed; returns how many were.
int applyLooks(engine::Engine& engine, const nrbf::SceneLooks& looks);

}  // namespace playhouse
