/*
 * Starts a child process with posix_spawn, waits for it to end and hands back its exit code with
 * the text it printed. The text goes through a temporary file, not a pipe, so a child that prints
 * a lot can't block on a full pipe while the parent sits in waitpid. runProgram only puts the
 * built program's path in front of the arguments and leaves the rest to runCommand.
 */
#include "tests/app/ProgramRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace playhouse::testing {

ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> command{PLAYHOUSE_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    return runCommand(command, extraEnvironment);
}

ProgramRun runCommand(const std::vector<std::string>& command, const std::vector<std::string>& extraEnvironment) {
    ProgramRun run;
    char outputPath[] = "/tmp/playhouse-program-XXXXXX";
    int fd = mkstemp(outputPath);
    // Nothing is started without the file: the caller gets the default exit code of -1, as it also
    // does when the spawn fails.
    if (fd < 0) return run;

    // posix_spawn wants mutable char pointers, so argv points into these copies, which must
    // outlive the call.
    std::vector<std::string> argStrings(command);
    std::vector<char*> argv;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The extra entries go in first and an inherited entry of the same name is left out, so a
    // PATH=/x given here hides the inherited PATH.
    std::vector<std::string> envStrings(extraEnvironment);
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        std::string name = entry.substr(0, entry.find('='));
        bool overridden = false;
        for (const auto& extra : extraEnvironment) overridden = overridden || extra.substr(0, extra.find('=')) == name;
        if (!overridden) envStrings.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams share one open file and so one write position, which keeps their text in the
    // order it was written.
    posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal is reported as a shell does it: signal 9 gives 137.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::ifstream in(outputPath);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    std::remove(outputPath);
    return run;
}

}  // namespace playhouse::testing
