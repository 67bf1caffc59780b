#pragma once
// The input of a session as text, one event a line, so that a session can be replayed exactly:
//
//   FRAME down FINGER X Y
//   FRAME move FINGER X Y
//   FRAME up FINGER X Y
//   FRAME key back
//   FRAME window W H      the window's size in pixels from this frame on
//   FRAME app close       after frame FRAME: the program was asked to close (the window closed,
//                         a stop signal); the session ends there
//   FRAME app background  after frame FRAME: the app went to the background (frames stand still)
//   FRAME app foreground  after frame FRAME: the app came back
//   FRAME end             the session ended after this frame was stepped (the last line)
//
// X and Y are screen pixels with the origin at the bottom left; the events of frame N are
// applied before frame N is stepped (frames count from 1); "#" starts a comment.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenLayout.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace playhouse::app {

// What the system tells the app about its life.
enum class AppChange { Close, Background, Foreground };

struct InputEvent {
    enum class Kind { Down, Move, Up, Back, Window, App };
    long frame = 1;
    Kind kind = Kind::Down;
    int finger = 0;
    engine::Vec2 position;
    ScreenSize window{};  // Window: the new size
    AppChange app = AppChange::Close;  // App: what happened
    bool operator==(const InputEvent&) const = default;
};

// The event as one line (without the line break); positions keep every digit a float has.
std::string formatInputEvent(const InputEvent& event);

struct InputScript {
    std::vector<InputEvent> events;  // in frame order
    std::optional<long> endFrame;    // from the "FRAME end" line, when there is one
};

// Reads a script. The first line that is not an event (or a position that is not a finite
// number, or a line after the end) makes it unreadable: nullopt, with "SOURCE:LINE: why" in
// `error`, on one line. Events out of frame order are logged once and moved to their frame,
// after the events already there.
std::optional<InputScript> parseInputScript(const std::string& text, const std::string& source, std::string* error);

// Hands a finger or back-key event to the engine's input (window events are the session's).
void applyInputEvent(const InputEvent& event, engine::Input& input);

// Writes events to a file as they happen, each line flushed at once (a crash keeps them).
class InputRecorder {
public:
    // Opens (and empties) `file`; false with a reason in `error` when it cannot be written.
    bool open(const std::filesystem::path& file, const std::string& header, std::string* error);
    bool isOpen() const { return out_.is_open(); }
    void record(const InputEvent& event);
    // Writes the "FRAME end" line and closes the file. False, with a reason in `error`, when any
    // line of the recording could not be written (a full disk, /dev/full).
    bool end(long lastFrame, std::string* error = nullptr);

private:
    std::ofstream out_;
    std::filesystem::path file_;
};

// Replays a script: hands over the events of each frame before it is stepped.
class InputReplay {
public:
    // The largest recording read (a day of busy play is a few megabytes).
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    // Reads `file`; false with a one-line reason in `error` when it is not a readable recording.
    bool load(const std::filesystem::path& file, std::string* error);
    void setScript(InputScript script) {
        script_ = std::move(script);
        next_ = 0;
    }
    const InputScript& script() const { return script_; }
    // The events of `frame` (and any earlier ones not handed over yet), in file order.
    std::vector<InputEvent> eventsUpTo(long frame);
    bool finished() const { return next_ >= script_.events.size(); }
    // The frame the recorded session ended with, else the frame of the last event (0 when there is none).
    long lastFrame() const;
    // True when the script says where its session ended (a "FRAME end" line).
    bool endsRecordedSession() const { return script_.endFrame.has_value(); }
    size_t remaining() const { return script_.events.size() - next_; }

private:
    InputScript script_;
    size_t next_ = 0;
};

}  // namespace playhouse::app
