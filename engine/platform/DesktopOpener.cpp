#include "engine/platform/DesktopOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace engine {

namespace {

constexpr const char* kOpener = "xdg-open";

// Full path of an executable on the PATH, or "".
std::string findOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + std::string(program);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

}  // namespace

bool launchDesktopOpener(const std::string& url, std::string* error) {
    const std::string program = findOnPath(kOpener);
    if (program.empty()) {
        if (error) *error = std::string(kOpener) + " is not on the PATH";
        return false;
    }
    // Everything the children need is prepared here: after fork only async-signal-safe calls.
    char* argv[] = {const_cast<char*>(kOpener), const_cast<char*>(url.c_str()), nullptr};

    // Two forks: the middle child exits at once, so the opener is adopted by init and never
    // stays behind as a zombie of the game, and the game waits only for that brief exit.
    pid_t child = ::fork();
    if (child < 0) {
        if (error) *error = std::string("cannot start ") + kOpener + ": " + std::strerror(errno);
        return false;
    }
    if (child == 0) {
        pid_t opener = ::fork();
        if (opener == 0) {
            ::execve(program.c_str(), argv, environ);
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error) *error = std::string("cannot start ") + kOpener;
        return false;
    }
    return true;
}

}  // namespace engine
