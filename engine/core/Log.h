#pragma once
// The platform log: plain diagnostic lines, as the game writes them.
// On desktop lines go to standard error; tests capture them and read them back.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);
    static void write(LogLevel level, std::string_view line);

    // While capturing, lines are kept in memory (and still echoed when `echo` is true).
    static void startCapture(bool echo = false);
    static void stopCapture();
    static const std::vector<std::string>& captured();
    // The captured warnings and errors (not the plain information lines), each with its level
    // in front ("warning: ...").
    static std::vector<std::string> capturedProblems();
    static void clearCaptured();
    // True when any captured line contains `fragment`.
    static bool capturedContains(std::string_view fragment);
    // Silences the echo to standard error (headless runs that only want the capture).
    static void setEchoToStderr(bool on);
};

}  // namespace engine
