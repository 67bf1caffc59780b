/*
 * Gives a test one complete run of the content checker on a single scene, from a throwaway folder
 * to captured text and exit code.
 */
#include "tests/tools/CheckerProgram.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace playhouse::testing {

namespace fs = std::filesystem;

CheckerRun runCheckerOnRoom(const std::string& folderName, const std::string& sceneJson) {
    fs::path content = fs::temp_directory_path() / (folderName + "-" + std::to_string(::getpid()));
    fs::create_directories(content / "scenes");
    // The unnamed stream closes at the end of this statement, so the scene is on disk before the
    // checker starts.
    std::ofstream(content / "scenes/Room.json") << sceneJson;

    CheckerRun run;
    std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"") + PLAYHOUSE_CONTENT_CHECK + "\" \"" +
                          content.string() + "\" 2>&1";
    // If no pipe opens, the exit code stays -1.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
        run.exitCode = WEXITSTATUS(pclose(pipe));
    }
    fs::remove_all(content);
    return run;
}

}  // namespace playhouse::testing
