#pragma once
// The input of a session as text, one event a line, so that a session can be replayed exactly:
//
//   FRAME down FINGER X Y
//   FRAME move FINGER X Y
//   FRAME up FINGER X Y
//   FRAME key back
//
// X and Y are screen pixels with the origin at the bottom left; the events of frame N are
// applied before frame N is stepped (frames count from 1); "#" starts a comment.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace playhouse::app {

struct InputEvent {
    enum class Kind { Down, Move, Up, Back };
    long frame = 1;
    Kind kind = Kind::Down;
    int finger = 0;
    engine::Vec2 position;
    bool operator==(const InputEvent&) const = default;
};

// The event as one line (without the line break); positions keep every digit a float has.
std::string formatInputEvent(const InputEvent& event);

// Reads the events of a script. A line that is not an event is logged with `source` and its
// line number and skipped; events are returned in frame order (a line out of order is logged
// and moved to its frame, after the events already there).
std::vector<InputEvent> parseInputScript(const std::string& text, const std::string& source);

// Hands an event to the engine's input.
void applyInputEvent(const InputEvent& event, engine::Input& input);

// Writes events to a file as they happen, each line flushed at once (a crash keeps them).
class InputRecorder {
public:
    // Opens (and empties) `file`; false with a reason in `error` when it cannot be written.
    bool open(const std::filesystem::path& file, const std::string& header, std::string* error);
    bool isOpen() const { return out_.is_open(); }
    void record(const InputEvent& event);

private:
    std::ofstream out_;
};

// Replays a script: hands over the events of each frame before it is stepped.
class InputReplay {
public:
    // Reads `file`; false with a reason in `error` when it cannot be read.
    bool load(const std::filesystem::path& file, std::string* error);
    void setEvents(std::vector<InputEvent> events) { events_ = std::move(events); next_ = 0; }
    // The events of `frame` (and any earlier ones not handed over yet), in file order.
    std::vector<InputEvent> eventsUpTo(long frame);
    bool finished() const { return next_ >= events_.size(); }
    // Frame of the last event (0 when there is none).
    long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
    size_t remaining() const { return events_.size() - next_; }

private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
};

}  // namespace playhouse::app
