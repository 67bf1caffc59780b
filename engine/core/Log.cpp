/*
 * Passes each line through write, which gives it raw to the capture first, then, with its level in
 * front and control characters escaped, to the terminal and the open file. All functions share one
 * state object, and a single repeat count per line serves terminal and file together.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <unordered_map>

#include "engine/core/OneLine.h"

namespace engine {

namespace {

// Lines remembered to count their repeats; past this many the count starts again (a log
// with this many different lines is not one line repeating).
constexpr size_t kRememberedLines = 4096;

struct LogState {
    bool capturing = false;
    bool echo = true;
    LogLevel terminalLevel = LogLevel::Info;
    std::vector<std::string> lines;
    std::vector<LogLevel> levels;  // of each captured line
    std::FILE* file = nullptr;
    std::unordered_map<std::string, int> seen;  // line (with its prefix) → times written
};
// Built on the first call, so logging also works from static initialisers in other files.
LogState& state() {
    static LogState s;
    return s;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::info(std::string_view line) { write(LogLevel::Info, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

void Log::write(LogLevel level, std::string_view line) {
    LogState& s = state();
    if (s.capturing) {
        s.lines.emplace_back(line);
        s.levels.push_back(level);
    }
    const bool toTerminal = s.echo && level >= s.terminalLevel;
    // A line wanted only by the capture stops here and does not count as seen.
    if (!toTerminal && !s.file) return;

    std::string text = std::string(prefix(level)) + oneLine(line);  // one line even with a name from outside
    // Checked before counting, so the map holds at most 4096 keys; after the reset an old line
    // counts from 1 and shows again.
    if (s.seen.size() >= kRememberedLines) s.seen.clear();
    int times = ++s.seen[text];
    if (toTerminal && times == 1) std::fprintf(stderr, "%s\n", text.c_str());
    // With kFileRepeats at 20, the 20th copy is followed by the notice and the 21st is only
    // counted.
    if (s.file && times <= kFileRepeats) {
        std::fprintf(s.file, "%s\n", text.c_str());
        if (times == kFileRepeats) std::fprintf(s.file, "(the line above repeats; it is not written again)\n");
        std::fflush(s.file);
    }
}

bool Log::openFile(const std::filesystem::path& file, std::string* error) {
    closeFile();
    std::error_code ec;
    // Must come before fopen, whose "w" mode would empty the old file.
    if (std::filesystem::exists(file, ec)) std::filesystem::rename(file, file.string() + ".1", ec);
    LogState& s = state();
    s.file = std::fopen(file.c_str(), "w");
    if (!s.file) {
        if (error) *error = "cannot write the log file " + file.string();
        return false;
    }
    // Fresh counts let the new file take lines the previous one had stopped taking.
    s.seen.clear();
    return true;
}

void Log::closeFile() {
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::setTerminalLevel(LogLevel lowest) { state().terminalLevel = lowest; }

void Log::startCapture(bool echo) {
    state().capturing = true;
    state().echo = echo;
    state().lines.clear();
    state().levels.clear();
}
void Log::stopCapture() {
    state().capturing = false;
    state().echo = true;
}
const std::vector<std::string>& Log::captured() { return state().lines; }
void Log::clearCaptured() {
    state().lines.clear();
    state().levels.clear();
}
// Relies on lines and levels growing and being cleared together, so that index i means the same
// entry in both.
std::vector<std::string> Log::capturedProblems() {
    std::vector<std::string> out;
    for (size_t i = 0; i < state().lines.size(); ++i)
        if (state().levels[i] != LogLevel::Info) out.push_back(prefix(state().levels[i]) + state().lines[i]);
    return out;
}
bool Log::capturedContains(std::string_view fragment) {
    for (const std::string& l : state().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::setEchoToStderr(bool on) { state().echo = on; }

}  // namespace engine
