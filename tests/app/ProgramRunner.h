#pragma once
// Runs the built program (or another) as a subprocess and collects its exit code and everything it printed.

#include <string>
#include <vector>

namespace playhouse::testing {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
};

// Runs the program with `args`, in this process's environment plus `extraEnvironment`
// ("NAME=value" entries, which win over inherited ones).
ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment = {});
// The same for any program: `command` is its full path, then its arguments.
ProgramRun runCommand(const std::vector<std::string>& command, const std::vector<std::string>& extraEnvironment = {});

}  // namespace playhouse::testing
