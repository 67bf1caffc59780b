#pragma once
// Catches what a library prints straight to standard error while it starts (the sound
// libraries print several lines of their own when there is no sound card), so that the
// program can put it in its log instead of the terminal.
//
//   StderrCapture quiet;          // from here on, standard error goes to a temporary file
//   openTheDevice();
//   for (auto& line : quiet.finish()) Log::info(line);   // restored; what was printed
//
// Main thread only; nothing else may write to standard error meanwhile (it would be caught too).

#include <string>
#include <vector>

namespace engine {

class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Gives standard error back and returns the lines printed since the start (empty lines
    // dropped). When the capture could not be set up, nothing was caught and this is empty.
    std::vector<std::string> finish();

private:
    int savedFd_ = -1;
    int captureFd_ = -1;
};

}  // namespace engine
