/*
 * Turns the command line into AppOptions in two passes. whyNotReadable first refuses malformed
 * arguments and rewrites each option that has a value as "--name=value"; CLI11 then stores the
 * values. Sizes and numbers come out of that as text and go through parseSize and parseWhole, so a
 * bad one gets its own message. `run` is set only at the very end, so an earlier return tells the
 * caller to exit with the result's code and message. The raw arguments are kept in the options,
 * and headlessCommand rebuilds a command from them. defaultContentDir stands apart and looks for
 * the content folder on disk.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <set>
#include <string_view>

#include "app/TerminalText.h"

namespace playhouse::app {

namespace {

// "1368x1024" → 1368, 1024; "" when it is good, else why not (without the flag's name).
std::string parseSize(const std::string& text, int& width, int& height) {
    const std::string expected = "expected WxH in pixels (e.g. 1368x1024), found " + inQuotes(text);
    // The first x splits the text, so "10x20x30" leaves "20x30" as the height, which is then
    // refused because it is not a number to its end.
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return expected;
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // from_chars leaves `out` alone on overflow. Setting it to the largest int lets
        // "99999999999x10" pass as a number and fail the limit below, so the message says too
        // large instead of malformed.
        if (ec == std::errc::result_out_of_range) out = std::numeric_limits<int>::max();
        // The order matters: empty text already fails on `ec`, so s[0] is read only when there is
        // a character.
        return (ec == std::errc() || ec == std::errc::result_out_of_range) && !s.empty() && s[0] != '-' &&
               end == s.data() + s.size();
    };
    std::string_view all(text);
    if (!number(all.substr(0, x), width) || !number(all.substr(x + 1), height)) return expected;
    if (width < 1 || height < 1) return "a screen is at least 1x1 pixels, found " + inQuotes(text);
    if (width > kMaxScreenSide || height > kMaxScreenSide)
        return inQuotes(text) + " is too large: at most " + std::to_string(kMaxScreenSide) + " pixels a side";
    return "";
}

// A whole number from `min` to `max` in `text`; false on anything else (signs, spaces, fractions, overflow).
template <class T>
bool parseWhole(const std::string& text, T min, T max, T& out) {
    // Signs are refused up front, so "-0" fails even though its value would be in range.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The `end` check refuses trailing text such as "10.5" or "10 ". `out` may already hold a
    // number when this is false, so callers use it only on true.
    return ec == std::errc() && end == text.data() + text.size() && out >= min && out <= max;
}

// `arg` as one shell word: as it is when it is plainly safe, else in double quotes.
std::string shellWord(const std::string& arg) {
    auto plain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("_-./:=,+@%").find(c) != std::string_view::npos;
    };
    // An empty argument must not take this way out: it would vanish from the command, so it
    // becomes "" in quotes below.
    if (!arg.empty() && std::all_of(arg.begin(), arg.end(), plain)) return arg;
    // For example, my room$1 becomes "my room\$1", which the shell reads back as the same single
    // word.
    std::string word = "\"";
    for (char c : arg) {
        // Inside double quotes these four still mean something to the shell.
        if (c == '"' || c == '\\' || c == '$' || c == '`') word += '\\';
        word += c;
    }
    return word + '"';
}

// The command line read once in our own words before CLI11 takes it: an unknown option, a value
// missing or given to a flag, an option given twice, a stray word. Every value is handed on as
// "--name=value", so that one starting with "-" ("-1", "-") reaches the checks below as a value.
// "" when it is fine, else what is wrong.
std::string whyNotReadable(const CLI::App& cli, const std::vector<std::string>& args,
                           std::vector<std::string>& handedOn) {
    // Holds names without their values, so "--size=10x10 --size 20x20" is caught as a repeat.
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help is handed on without a repeat check, and the loop goes on, so a mistake elsewhere
        // on the line is still reported instead of the help.
        if (arg == "-h" || arg == "--help") {
            handedOn.push_back(arg);
            continue;
        }
        if (arg.rfind("--", 0) != 0 || arg.size() == 2)
            return "unexpected argument " + inQuotes(arg) + "; every option begins with --";
        // Without "=" this is npos, and substr(0, npos) then gives the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const CLI::Option* option = nullptr;
        for (const CLI::Option* candidate : cli.get_options())
            if (candidate->check_lname(name.substr(2))) option = candidate;
        if (!option) return "unknown option " + inQuotes(name);
        if (!given.insert(name).second) return name + " is given twice; give it once";
        // An expected maximum of 0 marks a flag. It is handed on bare, and the word after it is
        // not taken as its value.
        if (option->get_expected_max() == 0) {
            if (equals != std::string::npos) return name + " takes no value, found " + inQuotes(arg.substr(equals + 1));
            handedOn.push_back(name);
            continue;
        }
        // The next word is the value unless it begins with "--": "--frames -1" becomes
        // "--frames=-1", while "--frames --verbose" reports a missing value. A value that does
        // begin with "--" can still be given after "=".
        std::string value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
            value = args[++i];
        // Because an empty value ends here, parseOptions can read an empty string as an option
        // that was not given.
        if (value.empty()) return name + " needs a value";
        handedOn.push_back(name + "=" + value);
    }
    return "";
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultContent,
                         AppOptions& out) {
    // The scene and the two flags are bound straight to `out`; the other options land in local
    // strings and are copied once they have passed their checks. `out` can therefore be partly
    // filled when a usage error is returned.
    CLI::App cli{"Playhouse: a pretend-play game for young children.", "playhouse"};
    // Numbers are read as text and checked here, so that a bad one gets a message of its own.
    std::string size, dataDir, contentDir, screenshot, record, replay, dump, frames, seed;
    cli.add_option("--scene", out.scene, "The scene to start at (default: \"MainMenu\")");
    cli.add_option("--data-dir", dataDir, "Folder for stored settings, scene state files and the log");
    cli.add_option("--content", contentDir,
                   "The content: a folder with scenes/, templates/, art/, audio/, anim/, or its packed archive (.zip)")
        ->default_str(defaultContent.string());
    cli.set_version_flag("--version", std::string("playhouse ") + PLAYHOUSE_VERSION, "The program's version");
    cli.add_flag("--headless", out.headless, "No window and no audio device; frames are stepped at a fixed 1/60 s");
    cli.add_flag("--verbose", out.verbose, "Every line of the log on the terminal too, not only warnings and errors");
    cli.add_option("--size", size,
                   "Screen size WxH in pixels, at most " + std::to_string(kMaxScreenSide) +
                       " a side (default: the window's, or the scene's reference resolution)");
    cli.add_option("--frames", frames, "Stop after N frames (N from 1)");
    cli.add_option("--screenshot", screenshot, "Write the last frame to FILE.png");
    cli.add_option("--record", record, "Write the session's input to FILE, one event a line");
    cli.add_option("--replay", replay,
                   "Apply the input recorded in FILE (lines: FRAME down|move|up FINGER X Y, FRAME key back, "
                   "FRAME window W H, FRAME end)");
    cli.add_option("--dump", dump, "Write the state after the last frame to FILE.json");
    cli.add_option("--seed", seed,
                   "Seed of the random source, a whole number from 0 to " +
                       std::to_string(std::numeric_limits<uint64_t>::max()) +
                       " (recorded and replayed sessions use a fixed one)");
    cli.footer(
        "Headless runs stop after --frames N, else where the replayed session ended, else after one frame.\n"
        "The log is written to playhouse.log in the data folder.");

    out.arguments = args;
    ParseResult result;
    // Leaves `run` false and sets exit code 2, which tells a usage error from help and version,
    // whose code stays 0.
    auto usageError = [&](const std::string& why) {
        result.exitCode = 2;
        result.message = "playhouse: " + why + " (see --help)";
        return result;
    };
    std::vector<std::string> handedOn;
    if (std::string why = whyNotReadable(cli, args, handedOn); !why.empty()) return usageError(why);
    // CLI11's parse takes its vector in reverse order, as it consumes arguments from the back.
    std::vector<std::string> reversed(handedOn.rbegin(), handedOn.rend());
    try {
        // Help and version arrive as exceptions derived from ParseError, so their handlers must
        // stand before the general one or they would be reported as usage errors.
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::CallForVersion& e) {
        result.message = e.what();
        return result;
    } catch (const CLI::ParseError& e) {
        std::string why = e.what();
        // The message is promised as one line, so line breaks from CLI11 become spaces.
        std::replace(why.begin(), why.end(), '\n', ' ');
        return usageError(why);
    }
    if (!size.empty()) {
        if (std::string why = parseSize(size, out.width, out.height); !why.empty()) return usageError("--size: " + why);
    }
    if (!frames.empty()) {
        // `out.frames` stays unset without --frames; headlessCommand depends on that to tell
        // whether a length was given.
        long n = 0;
        if (!parseWhole(frames, 1L, std::numeric_limits<long>::max(), n))
            return usageError("--frames: expected a whole number of frames from 1, found " + inQuotes(frames));
        out.frames = n;
    }
    if (!seed.empty()) {
        uint64_t n = 0;
        if (!parseWhole(seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(), n))
            return usageError("--seed: expected a whole number from 0 to " +
                              std::to_string(std::numeric_limits<uint64_t>::max()) + ", found " + inQuotes(seed));
        out.seed = n;
    }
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
    // Uses the arguments as typed, not the parsed fields, so defaults do not appear in the
    // command.
    for (const std::string& arg : options.arguments) command += " " + shellWord(arg);
    command += " --headless";
    // These options are added only when absent, since whyNotReadable refuses one given twice. For
    // `--scene Park` the result is `playhouse --scene Park --headless --frames 600 --screenshot
    // frame.png`.
    if (!options.frames && options.replay.empty()) command += " --frames 600";
    if (options.screenshot.empty()) command += " --screenshot frame.png";
    return command;
}

std::filesystem::path defaultContentDir(const std::filesystem::path& programPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Links are resolved first, so a program started through a link is searched for beside its
    // real file. For /usr/bin/playhouse the candidates are /usr/bin/content and
    // /usr/share/playhouse/content.
    fs::path dir = fs::weakly_canonical(programPath, ec).parent_path();
    // A candidate counts only if it has a "scenes" folder inside; with `ec` passed, an unreadable
    // path is skipped instead of throwing.
    for (const fs::path& candidate : {dir / "content", dir.parent_path() / "share" / "playhouse" / "content"})
        if (fs::is_directory(candidate / "scenes", ec)) return candidate;
    return PLAYHOUSE_PROJECT_CONTENT_DIR;
}

}  // namespace playhouse::app
