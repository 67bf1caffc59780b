#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace playhouse::app {

namespace {

// "1368x1024" → 1368, 1024; false unless both are whole numbers from 1 to 16384.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 1 && out <= 16384;
    };
    std::string_view all(text);
    return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}

// `arg` as one shell word: as it is when it is plainly safe, else in double quotes.
std::string shellWord(const std::string& arg) {
    auto plain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("_-./:=,+@%").find(c) != std::string_view::npos;
    };
    if (!arg.empty() && std::all_of(arg.begin(), arg.end(), plain)) return arg;
    std::string word = "\"";
    for (char c : arg) {
        // Inside double quotes these four still mean something to the shell.
        if (c == '"' || c == '\\' || c == '$' || c == '`') word += '\\';
        word += c;
    }
    return word + '"';
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultContent,
                         AppOptions& out) {
    CLI::App cli{"Playhouse: a pretend-play game for young children.", "playhouse"};
    std::string size, dataDir, contentDir, screenshot, record, replay, dump;
    long frames = 0;
    unsigned long long seed = 0;
    cli.add_option("--scene", out.scene, "The scene to start at (default: \"MainMenu\")");
    cli.add_option("--data-dir", dataDir, "Folder for stored settings and scene state files");
    cli.add_option("--content", contentDir, "Content folder with scenes/, templates/, art/, audio/, anim/")
        ->default_str(defaultContent.string());
    cli.add_flag("--headless", out.headless, "No window and no audio device; frames are stepped at a fixed 1/60 s");
    cli.add_option("--size", size, "Screen size WxH in pixels (default: the scene's reference resolution)");
    auto* framesOption = cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", screenshot, "Write the last frame to FILE.png");
    cli.add_option("--record", record, "Write the session's input to FILE, one event a line");
    cli.add_option("--replay", replay,
                   "Apply the input recorded in FILE (lines: FRAME down|move|up FINGER X Y, FRAME key back)");
    cli.add_option("--dump", dump, "Write the state after the last frame to FILE.json");
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the random source (recorded and replayed sessions use a fixed one)");
    cli.footer("Headless runs stop after --frames N, else after the replay's last frame, else after one frame.");

    out.arguments = args;
    ParseResult result;
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("playhouse: ") + e.what() + "\nRun with --help for more information.";
        return result;
    }
    if (!size.empty() && !parseSize(size, out.width, out.height)) {
        result.exitCode = 2;
        result.message = "playhouse: --size: expected WxH in pixels (e.g. 1368x1024), found \"" + size + "\"";
        return result;
    }
    if (framesOption->count()) out.frames = frames;
    if (seedOption->count()) out.seed = seed;
    out.dataDir = dataDir;
    out.contentDir = contentDir.empty() ? defaultContent : std::filesystem::path(contentDir);
    out.screenshot = screenshot;
    out.record = record;
    out.replay = replay;
    out.dump = dump;
    result.run = true;
    return result;
}

std::string headlessCommand(const AppOptions& options) {
    std::string command = "playhouse";
    for (const std::string& arg : options.arguments) command += " " + shellWord(arg);
    command += " --headless";
    if (!options.frames && options.replay.empty()) command += " --frames 600";
    if (options.screenshot.empty()) command += " --screenshot frame.png";
    return command;
}

std::filesystem::path defaultContentDir(const std::filesystem::path& programPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(programPath, ec).parent_path();
    for (const fs::path& candidate : {dir / "content", dir.parent_path() / "share" / "playhouse" / "content"})
        if (fs::is_directory(candidate / "scenes", ec)) return candidate;
    return PLAYHOUSE_PROJECT_CONTENT_DIR;
}

}  // namespace playhouse::app
