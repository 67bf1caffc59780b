#pragma once
// The kinds of sound the generator makes, each a short recipe on the Synth blocks.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

struct Options {
    double pitchHz = 0;   // 0: the kind's own pitch
    double seconds = 0;   // 0: the kind's own length (the tune: its length in whole bars)
    uint32_t seed = 1;    // noise and melody choices
    float peak = 0.8f;    // loudest sample
};

struct Recipe {
    const char* name;
    const char* description;
    Samples (*make)(const Options&);
};

const std::vector<Recipe>& recipes();
// nullptr for an unknown name.
const Recipe* findRecipe(const std::string& name);

}  // namespace soundgen
