#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
    bool capturing = false;
    bool echo = true;
    std::vector<std::string> lines;
    std::vector<LogLevel> levels;  // of each captured line
};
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
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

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
