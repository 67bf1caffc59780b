#include "app/ProgramClock.h"

#include <chrono>

namespace playhouse::app {

namespace {

// Initialised with the program's other globals, before main runs.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

}  // namespace

double millisecondsSinceProgramStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - programStart).count();
}

}  // namespace playhouse::app
