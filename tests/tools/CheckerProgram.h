#pragma once
// The content checker program, as the build made it, run over a content folder of its own that
// holds one scene file: what it prints (standard output and errors together) and its exit code.

#include <string>

namespace playhouse::testing {

struct CheckerRun {
    int exitCode = -1;
    std::string output;
};

// Writes `sceneJson` as scenes/Room.json of a fresh folder named after `folderName` in the
// temporary folder, runs the checker on that folder and removes it.
CheckerRun runCheckerOnRoom(const std::string& folderName, const std::string& sceneJson);

}  // namespace playhouse::testing
