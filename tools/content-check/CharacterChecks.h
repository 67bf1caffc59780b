#pragma once
// Checks of the characters and clothing items of a loaded scene: what their code relies on and
// the loader cannot see (a character without "SpriteMeshes" or its arms, a garment index outside
// its array, an item whose picture arrays differ in length). Each problem is logged as an error
// naming the file, the object and the field.

#include <string>

namespace engine {
class Engine;
}

// Runs the checks on the scene loaded in `e` (after its start hooks ran); `file` names it.
void checkCharacterContent(engine::Engine& e, const std::string& file);
