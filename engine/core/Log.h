#pragma once
// The platform log: plain diagnostic lines, as the game writes them.
//
// Lines go to up to three places:
//   - a log file, when one is open (the desktop program opens playhouse.log in the data
//     folder): every line, each distinct line at most kFileRepeats times;
//   - the terminal (standard error): lines from the terminal level up (every line by default;
//     the desktop program shows warnings and errors unless asked for all), each distinct line
//     once, so that a fault of every frame does not flood it;
//   - the capture, while tests capture: every line, kept in memory and read back.
// Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static constexpr int kFileRepeats = 20;

    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);
    static void write(LogLevel level, std::string_view line);

    // Writes every line to `file` from now on (emptied first; the previous one is kept as
    // FILE.1). False with a reason in `error` when it cannot be written.
    static bool openFile(const std::filesystem::path& file, std::string* error = nullptr);
    static void closeFile();
    // The lowest level shown on the terminal.
    static void setTerminalLevel(LogLevel lowest);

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
