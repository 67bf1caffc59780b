// soundgen: the sounds of the game, made from small recipes, so that they can be made again.
//
//   soundgen list                          the kinds of sound
//   soundgen make KIND OUT.wav|OUT.ogg [--pitch HZ] [--seconds S] [--seed N] [--peak P]
//   soundgen speak "Well done!" OUT.wav [--voice en] [--speed 140]
//   soundgen batch LIST                    every line of LIST: OUT KIND [pitch=HZ] [seconds=S]
//                                          [seed=N] [peak=P], or OUT speak TEXT...; paths are
//                                          relative to LIST's folder; '#' starts a comment

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Speech.h"

namespace {

using namespace soundgen;

// Renders the whole sound in memory before writeAudio gets it. Failures are printed here, so
// callers need only the bool for their exit code or failure count.
bool make(const std::string& kind, const std::filesystem::path& out, const Options& options) {
    const Recipe* recipe = findRecipe(kind);
    if (!recipe) {
        std::cerr << "soundgen: unknown kind \"" << kind << "\" (soundgen list shows them)\n";
        return false;
    }
    std::string error;
    if (!writeAudio(out, recipe->make(options), error)) {
        std::cerr << "soundgen: " << error << "\n";
        return false;
    }
    return true;
}

bool say(const std::string& text, const std::filesystem::path& out, const Voice& voice) {
    std::string error;
    if (!speak(text, out, voice, error)) {
        std::cerr << "soundgen: " << error << "\n";
        return false;
    }
    return true;
}

// One line of a batch list; false (with a message naming the line) on an error.
bool runLine(const std::string& line, const std::filesystem::path& folder, const std::string& where) {
    // Fields are split at whitespace, so OUT cannot contain spaces.
    std::istringstream in(line);
    std::string out, kind;
    in >> out >> kind;
    // A line with a single word fills out and leaves kind empty.
    if (kind.empty()) {
        std::cerr << where << ": expected \"OUT KIND [options]\"\n";
        return false;
    }
    // This is tested before the recipe lookup because the rest of such a line is text, not
    // key=value options.
    if (kind == "speak") {
        std::string text;
        // std::ws drops the blanks before the text; getline then takes the rest, keeping the
        // spaces between words.
        std::getline(in >> std::ws, text);
        if (text.empty()) {
            std::cerr << where << ": speak needs a text\n";
            return false;
        }
        // Batch lines speak with the default voice and speed. An absolute OUT replaces the folder,
        // as the path operator / does.
        return say(text, folder / out, Voice{});
    }
    // make looks the kind up too, but checking here lets the message name the list and line,
    // before any option is parsed.
    if (!findRecipe(kind)) {
        std::cerr << where << ": unknown kind \"" << kind << "\" (soundgen list shows them)\n";
        return false;
    }
    // Fresh for each line, so no setting carries over to the next one. A key given twice keeps its
    // last value.
    Options options;
    std::string word;
    while (in >> word) {
        auto eq = word.find('=');
        // "pitch=440" gives key "pitch" and value "440". Without "=", eq is npos, so the key is
        // the whole word and the value is empty.
        std::string key = word.substr(0, eq);
        std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
        // The number parsers throw on text that is not a number, an empty value included, and on
        // values out of range; both end as a "bad value" message.
        try {
            if (key == "pitch") options.pitchHz = std::stod(value);
            else if (key == "seconds") options.seconds = std::stod(value);
            else if (key == "seed") options.seed = static_cast<uint32_t>(std::stoul(value));
            else if (key == "peak") options.peak = std::stof(value);
            else {
                std::cerr << where << ": unknown option \"" << word << "\"\n";
                return false;
            }
        } catch (const std::exception&) {
            std::cerr << where << ": bad value in \"" << word << "\"\n";
            return false;
        }
    }
    return make(kind, folder / out, options);
}

// Returns a process exit code. A failing line is counted and the remaining lines still run, so one
// pass reports the errors of the whole list.
int runBatch(const std::filesystem::path& list) {
    std::ifstream in(list);
    if (!in) {
        std::cerr << "soundgen: cannot open " << list << "\n";
        return 1;
    }
    int failures = 0;
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        // The cut comes before parsing, so a "#" inside spoken text ends the text as well.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // For a list given as a bare file name parent_path is empty, and the outputs land relative
        // to the current directory.
        if (!runLine(line, list.parent_path(), list.string() + ":" + std::to_string(number))) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

// The callbacks run inside the parse at the end and capture these locals by reference, so the
// variables are declared first and filled in by the time a callback reads them.
int main(int argc, char** argv) {
    CLI::App app{"soundgen: makes the sounds of the game"};
    app.require_subcommand(1);

    app.add_subcommand("list", "the kinds of sound")->callback([] {
        for (const Recipe& r : recipes()) std::cout << r.name << "\t" << r.description << "\n";
    });

    Options options;
    std::string kind;
    // Shared by make and speak, which cannot clash because exactly one subcommand is required.
    std::filesystem::path out;
    auto* makeCmd = app.add_subcommand("make", "one sound of a kind");
    makeCmd->add_option("kind", kind, "the kind (soundgen list)")->required();
    makeCmd->add_option("out", out, "the file to write, .wav or .ogg")->required();
    makeCmd->add_option("--pitch", options.pitchHz, "pitch in Hz (the kind's own when absent)");
    makeCmd->add_option("--seconds", options.seconds, "length in seconds (the kind's own when absent)");
    makeCmd->add_option("--seed", options.seed, "seed of the noise and the melody");
    makeCmd->add_option("--peak", options.peak, "loudest sample, 0..1")->check(CLI::Range(0.0f, 1.0f));
    // Stays 0 for list, whose callback sets no result.
    int result = 0;
    makeCmd->callback([&] { result = make(kind, out, options) ? 0 : 1; });

    std::string text;
    Voice voice;
    auto* speakCmd = app.add_subcommand("speak", "spoken words (needs espeak-ng)");
    speakCmd->add_option("text", text, "what to say")->required();
    speakCmd->add_option("out", out, "the .wav file to write")->required();
    speakCmd->add_option("--voice", voice.name, "an espeak-ng voice");
    speakCmd->add_option("--speed", voice.wordsPerMinute, "words a minute");
    speakCmd->callback([&] { result = say(text, out, voice) ? 0 : 1; });

    std::filesystem::path list;
    auto* batchCmd = app.add_subcommand("batch", "every sound of a list file");
    batchCmd->add_option("list", list, "the list file")->required()->check(CLI::ExistingFile);
    batchCmd->callback([&] { result = runBatch(list); });

    // On a parse error or --help the macro returns from main with CLI11's own exit code, so the
    // line after it is reached only when parsing and the chosen callback are done.
    CLI11_PARSE(app, argc, argv);
    return result;
}
