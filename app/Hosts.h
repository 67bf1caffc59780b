#pragma once
// The two ways the program runs a session: headless (no window, no sound, as fast as it can)
// and on the desktop (a window, sound, 60 frames per second). Both return the program's exit
// code and print a one-line reason to standard error when the run fails.

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace playhouse::app {

int runHeadless(engine::Engine& engine, const AppOptions& options);
int runDesktop(engine::Engine& engine, const AppOptions& options);

// Sets up the platform services for the chosen host, makes the engine and runs the host.
int runApp(const AppOptions& options);

}  // namespace playhouse::app
