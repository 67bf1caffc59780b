/*
 * Runs espeak-ng as a child process and blocks until it ends, so a true result means the child has
 * already exited with status 0.
 */
#include "tools/soundgen/Speech.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace soundgen {

bool speak(const std::string& text, const std::filesystem::path& file, const Voice& voice, std::string& error) {
    // The text is one argument after "--": no shell, and a text beginning with "-" is still text.
    std::vector<std::string> args = {"espeak-ng", "-w", file.string(), "-v", voice.name,
                                     "-s", std::to_string(voice.wordsPerMinute), "-p", std::to_string(voice.pitch),
                                     "--", text};
    std::vector<char*> argv;
    // The pointers in argv borrow the buffers of args, so args must stay unchanged until the spawn
    // call; the null after them marks the end.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) {
        error = "espeak-ng is not installed (apt-get install espeak-ng)";
        return false;
    }
    int status = 0;
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED comes first and a child
    // killed by a signal counts as a failure.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "espeak-ng failed for \"" + text + "\"";
        return false;
    }
    return true;
}

}  // namespace soundgen
