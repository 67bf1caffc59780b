/*
 * Converts input events to lines of text and back, and carries them between files and the engine's
 * input. A recording is written one event at a time through the formatter, and the parser accepts
 * the same words, so a recorded session can be read back. A replay loads a whole file, parses it
 * into a script sorted by frame, then hands events out through an index that moves forward until
 * another script is set. Parsing stops at the first bad line and returns no partial script. Window
 * and app events pass through as data, since the engine's input has no part in them.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace playhouse::app {

namespace {

// Without a precision, to_chars writes the fewest digits that read back to the same float,
// whatever the locale: 0.1f becomes "0.1". The text is not zero-terminated, so the string is built
// from the two pointers.
std::string shortest(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The whole token must be the number. For "12px" from_chars succeeds but stops at the p, so the
// end test refuses it; a leading plus sign and a value too large for T are refused as well.
template <class T>
bool readNumber(const std::string& token, T& out) {
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    return ec == std::errc() && end == token.data() + token.size();
}

// A coordinate: a finite number of pixels ("nan" and "inf" are numbers to from_chars, not to us).
bool readCoordinate(const std::string& token, float& out) { return readNumber(token, out) && std::isfinite(out); }

const char* kindName(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Down: return "down";
        case InputEvent::Kind::Move: return "move";
        case InputEvent::Kind::Up: return "up";
        case InputEvent::Kind::Back: return "key";
        case InputEvent::Kind::Window: return "window";
        case InputEvent::Kind::App: return "app";
    }
    // Reached only by a value outside the enumeration, as the switch has a case for each kind.
    return "?";
}

const char* appChangeName(AppChange change) {
    switch (change) {
        case AppChange::Close: return "close";
        case AppChange::Background: return "background";
        case AppChange::Foreground: return "foreground";
    }
    return "?";
}

// A piece of a line as it may appear inside a one-line message: short, and printable.
std::string shown(const std::string& token) {
    // Cuts by bytes, not characters: a token of 30 bytes shows its first 24 and then three dots,
    // and a two-byte UTF-8 letter shows as two question marks.
    std::string out = "\"";
    for (size_t i = 0; i < token.size() && i < 24; ++i) {
        unsigned char c = static_cast<unsigned char>(token[i]);
        out += (c < 0x20 || c >= 0x7f) ? '?' : static_cast<char>(c);
    }
    return out + (token.size() > 24 ? "...\"" : "\"");
}

// Why a line is not text (a byte no text file holds), or "".
std::string notText(const std::string& line) {
    for (char ch : line) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
        // 0x20. The cast lets bytes from 0x80 up pass, so comments may hold any language. A
        // carriage return passes too, and the split into words drops it from files with CRLF line
        // ends.
        unsigned char c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f)
            return "not a line of text (a byte " + std::to_string(c) + "); is this a recording made by --record?";
    }
    return "";
}

}  // namespace

// The kinds with their own shape return early, which leaves down, move and up for the last line:
// finger 0 pressed at (100.5, 20) in frame 3 gives "3 down 0 100.5 20".
std::string formatInputEvent(const InputEvent& e) {
    std::string line = std::to_string(e.frame) + " " + kindName(e.kind);
    if (e.kind == InputEvent::Kind::Back) return line + " back";
    if (e.kind == InputEvent::Kind::App) return line + " " + appChangeName(e.app);
    if (e.kind == InputEvent::Kind::Window)
        return line + " " + std::to_string(e.window.width) + " " + std::to_string(e.window.height);
    return line + " " + std::to_string(e.finger) + " " + shortest(e.position.x) + " " + shortest(e.position.y);
}

std::optional<InputScript> parseInputScript(const std::string& text, const std::string& source, std::string* error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool reportedOrder = false;
    long latestFrame = 0;
    std::string why;
    // A reason in `why` ends the loop before another line is read, so lineNumber still names the
    // bad line when the message is put together.
    while (why.empty() && std::getline(in, line)) {
        ++lineNumber;
        // Runs before the comment is cut off, so a control byte inside a comment also makes the
        // script unreadable.
        if (why = notText(line); !why.empty()) break;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        // Blank and comment-only lines are skipped before the check for the end, so they may
        // follow the end line.
        if (tokens.empty()) continue;
        if (script.endFrame) {
            why = "a line after the \"FRAME end\" line";
            break;
        }
        InputEvent e;
        if (!readNumber(tokens[0], e.frame) || e.frame < 1) {
            why = "expected a frame number from 1 at the start of the line, found " + shown(tokens[0]);
            break;
        }
        // A line with nothing but a frame number gets an empty kind and falls through to the last
        // else, which reports it.
        const std::string kind = tokens.size() > 1 ? tokens[1] : "";
        if (kind == "end") {
            // Compared with the highest frame so far, not the last one read: after events at
            // frames 9 and 4, "5 end" is refused and "9 end" is accepted.
            if (tokens.size() != 2) why = "expected \"FRAME end\"";
            else if (e.frame < latestFrame)
                why = "the session ends at frame " + std::to_string(e.frame) + ", before its events";
            else script.endFrame = e.frame;
            // Also taken when `why` was just set; the loop condition then stops the parse.
            continue;
        }
        if (kind == "key") {
            if (tokens.size() != 3 || tokens[2] != "back") {
                why = "expected \"FRAME key back\"";
                break;
            }
            e.kind = InputEvent::Kind::Back;
        } else if (kind == "app") {
            e.kind = InputEvent::Kind::App;
            // A wrong number of words becomes an empty change, which matches none of the names and
            // ends in the same message.
            const std::string change = tokens.size() == 3 ? tokens[2] : "";
            if (change == "close") e.app = AppChange::Close;
            else if (change == "background") e.app = AppChange::Background;
            else if (change == "foreground") e.app = AppChange::Foreground;
            else {
                why = "expected \"FRAME app close\", \"FRAME app background\" or \"FRAME app foreground\"";
                break;
            }
        } else if (kind == "window") {
            e.kind = InputEvent::Kind::Window;
            // The count comes first, so the || chain never indexes a missing token. The same holds
            // for the finger events below.
            if (tokens.size() != 4 || !readNumber(tokens[2], e.window.width) ||
                !readNumber(tokens[3], e.window.height) || e.window.width < 1 || e.window.height < 1 ||
                e.window.width > kMaxScreenSide || e.window.height > kMaxScreenSide) {
                why = "expected \"FRAME window W H\" with W and H from 1 to " + std::to_string(kMaxScreenSide) + " pixels";
                break;
            }
        } else if (kind == "down" || kind == "move" || kind == "up") {
            e.kind = kind == "down" ? InputEvent::Kind::Down : kind == "move" ? InputEvent::Kind::Move : InputEvent::Kind::Up;
            if (tokens.size() != 5 || !readNumber(tokens[2], e.finger) || e.finger < 0 ||
                !readCoordinate(tokens[3], e.position.x) || !readCoordinate(tokens[4], e.position.y)) {
                why = "expected \"FRAME " + kind + " FINGER X Y\" with a finger number from 0 and X, Y finite numbers of pixels";
                break;
            }
        } else {
            why = "expected down, move, up, key, window, app or end after the frame number, found " + shown(kind);
            break;
        }
        // The events are still in file order here, so back() is the line before. Frames 9, 4, 3
        // give one warning, for the 4.
        if (!script.events.empty() && e.frame < script.events.back().frame && !reportedOrder) {
            reportedOrder = true;
            engine::Log::warning(source + ":" + std::to_string(lineNumber) + ": frame " + std::to_string(e.frame) +
                                 " comes after frame " + std::to_string(script.events.back().frame) +
                                 "; events are applied in frame order");
        }
        latestFrame = std::max(latestFrame, e.frame);
        script.events.push_back(e);
    }
    if (!why.empty()) {
        if (error) *error = source + ":" + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    }
    // The sort must be stable: a down and an up in the same frame have to keep their order, or the
    // finger would be released before it is pressed. Frames 5, 3, 5 become 3, 5, 5 with the two
    // fives as they were.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return script;
}

void applyInputEvent(const InputEvent& e, engine::Input& input) {
    switch (e.kind) {
        case InputEvent::Kind::Down: input.pressFinger(e.finger, e.position); break;
        case InputEvent::Kind::Move: input.moveFinger(e.finger, e.position); break;
        case InputEvent::Kind::Up: input.releaseFinger(e.finger, e.position); break;
        case InputEvent::Kind::Back: input.pressBackKey(); break;
        case InputEvent::Kind::Window:
        case InputEvent::Kind::App: break;
    }
}

bool InputRecorder::open(const std::filesystem::path& file, const std::string& header, std::string* error) {
    file_ = file;
    out_.open(file, std::ios::out | std::ios::trunc);
    if (!out_) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    // Each header line gets its own "# ", so a header of several lines is skipped as comments when
    // the file is parsed.
    std::istringstream lines(header);
    for (std::string l; std::getline(lines, l);) out_ << "# " << l << '\n';
    out_.flush();
    return true;
}

void InputRecorder::record(const InputEvent& event) {
    // Does nothing without an open file, so the session can call it for each event whether or not
    // a recording was asked for.
    if (!out_.is_open()) return;
    out_ << formatInputEvent(event) << '\n';
    out_.flush();
}

bool InputRecorder::end(long lastFrame, std::string* error) {
    // No recording counts as success, and so does a second call after the file was closed.
    if (!out_.is_open()) return true;
    out_ << lastFrame << " end\n";
    out_.close();
    // A failed write leaves the stream failed from then on, through the close.
    if (out_.fail()) {
        if (error) *error = "cannot write " + file_.string();
        return false;
    }
    return true;
}

bool InputReplay::load(const std::filesystem::path& file, std::string* error) {
    namespace fs = std::filesystem;
    // The overloads taking an error code report failure through it instead of throwing. A missing
    // file passes both checks below and is reported when the stream fails to open.
    std::error_code ec;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (fs::is_directory(file, ec)) return fail(file.string() + " is a folder, not a recording");
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) return fail(file.string() + " is not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot read " + file.string());
    // Checked before the content is read into memory. When the size cannot be told, the limit is
    // skipped and the file is read anyway.
    std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > kMaxFileBytes)
        return fail(file.string() + " is too large for a recording (" + std::to_string(size) + " bytes, at most " +
                    std::to_string(kMaxFileBytes) + ")");
    std::ostringstream text;
    // An empty file copies nothing and gives an empty text, which parses to a script without
    // events.
    text << in.rdbuf();
    auto script = parseInputScript(text.str(), file.string(), error);
    if (!script) return false;
    // Reached only after a full parse, so a failed load leaves the earlier script and position as
    // they were.
    setScript(std::move(*script));
    return true;
}

// back() has the highest frame because the parser sorted the events; a script given to setScript
// directly must be sorted too.
long InputReplay::lastFrame() const {
    if (script_.endFrame) return *script_.endFrame;
    return script_.events.empty() ? 0 : script_.events.back().frame;
}

// With events at frames 3, 5, 5, a call for 4 returns the first and a call for 5 the other two. An
// event out of frame order would hold back those behind it.
std::vector<InputEvent> InputReplay::eventsUpTo(long frame) {
    std::vector<InputEvent> out;
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) out.push_back(script_.events[next_++]);
    return out;
}

}  // namespace playhouse::app
