#pragma once
// Statics that outlive scenes (drag state, next scene name, music flag, singletons) register a
// reset here once; tests run every reset between cases so no test sees another's leftovers.

#include <functional>

namespace engine {

class StaticReset {
public:
    // Registers a reset; returns true so it can initialise a static: `static bool r = StaticReset::add(...)`.
    static bool add(std::function<void()> reset);
    static void runAll();
};

}  // namespace engine
