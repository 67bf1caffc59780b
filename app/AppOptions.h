#pragma once
// The command line of the desktop program.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenLayout.h"

namespace playhouse::app {

struct AppOptions {
    std::string scene;                       // --scene NAME: the scene to start at
    std::filesystem::path dataDir;           // --data-dir DIR: overrides the persistent data directory
    std::filesystem::path contentDir;        // --content PATH: the content folder or its packed archive
    bool headless = false;                   // --headless: no window, no audio device, fixed 1/60 s frames
    bool verbose = false;                    // --verbose: every log line on the terminal
    int width = 0, height = 0;               // --size WxH: the screen size (0 = the scene's reference resolution)
    std::optional<long> frames;              // --frames N: stop after N frames
    std::filesystem::path screenshot;        // --screenshot FILE.png: the last frame as a picture
    std::filesystem::path record;            // --record FILE: the session's input, one event a line
    std::filesystem::path replay;            // --replay FILE: input to apply, as --record writes it
    std::filesystem::path dump;              // --dump FILE.json: the state after the last frame
    std::optional<uint64_t> seed;            // --seed N: the random source's seed
    std::vector<std::string> arguments;      // the command line as given, after the program's name

    bool fixedSize() const { return width > 0 && height > 0; }
};

struct ParseResult {
    bool run = false;  // false: exit with `exitCode` (help shown, or a usage error)
    int exitCode = 0;
    std::string message;  // what to print: the help text, or the error in one line with a hint
};

// Reads the flags. `defaultContentDir` is used when --content is not given.
ParseResult parseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultContentDir,
                         AppOptions& out);

// A shell command that runs what `options` asked for without a window: the arguments as given,
// quoted where a shell needs it, then --headless, and --frames 600 (unless the length is given
// by --frames or --replay) and --screenshot frame.png (unless one is asked for).
std::string headlessCommand(const AppOptions& options);

// The content folder the program uses without --content: "content" next to the program or in
// ../share/playhouse below it when installed there, else the project's own content folder.
std::filesystem::path defaultContentDir(const std::filesystem::path& programPath);

}  // namespace playhouse::app
