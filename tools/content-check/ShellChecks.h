#pragma once
// Checks of the app's shell in a loaded scene: next buttons that name a scene that does not
// exist, and settings panels, loading bars, wipes and menus that lack what they need (errors
// naming the scene file and the object); a scene without the settings panel is a warning.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

void checkShell(engine::Engine& engine, const std::string& file);
// Warnings (one line each) of a loaded scene: every scene carries the settings panel.
std::vector<std::string> shellWarnings(engine::Engine& engine, const std::string& file);

}  // namespace playhouse::contentcheck
