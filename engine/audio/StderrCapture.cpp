/*
 * Points the standard error descriptor at an unlinked temporary file, then puts the saved
 * descriptor back and splits the file into lines.
 */
#include "engine/audio/StderrCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace engine {

StderrCapture::StderrCapture() {
    char path[] = "/tmp/playhouse-stderr-XXXXXX";
    captureFd_ = mkstemp(path);
    if (captureFd_ < 0) return;
    unlink(path);  // the open descriptor keeps the file; nothing is left behind
    // Text buffered earlier must go to the real standard error before the switch.
    std::fflush(stderr);
    savedFd_ = dup(STDERR_FILENO);
    if (savedFd_ < 0 || dup2(captureFd_, STDERR_FILENO) < 0) {
        if (savedFd_ >= 0) close(savedFd_);
        close(captureFd_);
        // With both at -1, finish returns at once; the same test makes the destructor harmless
        // after an explicit finish.
        savedFd_ = captureFd_ = -1;
    }
}

StderrCapture::~StderrCapture() { finish(); }

std::vector<std::string> StderrCapture::finish() {
    std::vector<std::string> lines;
    if (savedFd_ < 0) return lines;
    std::fflush(stderr);
    dup2(savedFd_, STDERR_FILENO);
    close(savedFd_);
    savedFd_ = -1;

    // The writes moved the shared file offset to the end, so pread names its own position, the
    // bytes read so far.
    std::string text;
    char buffer[4096];
    // Only the start of a long outpouring is kept.
    for (ssize_t n; text.size() < (64u << 10) && (n = pread(captureFd_, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(captureFd_);
    captureFd_ = -1;

    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace engine
