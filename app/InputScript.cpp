#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/Log.h"

namespace playhouse::app {

namespace {

std::string shortest(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

template <class T>
bool readNumber(const std::string& token, T& out) {
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    return ec == std::errc() && end == token.data() + token.size();
}

const char* kindName(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Down: return "down";
        case InputEvent::Kind::Move: return "move";
        case InputEvent::Kind::Up: return "up";
        case InputEvent::Kind::Back: return "key";
    }
    return "?";
}

}  // namespace

std::string formatInputEvent(const InputEvent& e) {
    std::string line = std::to_string(e.frame) + " " + kindName(e.kind);
    if (e.kind == InputEvent::Kind::Back) return line + " back";
    return line + " " + std::to_string(e.finger) + " " + shortest(e.position.x) + " " + shortest(e.position.y);
}

std::vector<InputEvent> parseInputScript(const std::string& text, const std::string& source) {
    std::vector<InputEvent> events;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool reportedOrder = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        auto bad = [&](const std::string& why) {
            engine::Log::warning(source + ":" + std::to_string(lineNumber) + ": " + why + "; the line is skipped");
        };
        InputEvent e;
        if (!readNumber(tokens[0], e.frame) || e.frame < 1) {
            bad("expected a frame number from 1 at the start of the line, found \"" + tokens[0] + "\"");
            continue;
        }
        const std::string kind = tokens.size() > 1 ? tokens[1] : "";
        if (kind == "key") {
            if (tokens.size() != 3 || tokens[2] != "back") {
                bad("expected \"FRAME key back\"");
                continue;
            }
            e.kind = InputEvent::Kind::Back;
        } else if (kind == "down" || kind == "move" || kind == "up") {
            e.kind = kind == "down" ? InputEvent::Kind::Down : kind == "move" ? InputEvent::Kind::Move : InputEvent::Kind::Up;
            if (tokens.size() != 5 || !readNumber(tokens[2], e.finger) || e.finger < 0 ||
                !readNumber(tokens[3], e.position.x) || !readNumber(tokens[4], e.position.y)) {
                bad("expected \"FRAME " + kind + " FINGER X Y\" with a finger number from 0 and X, Y in pixels");
                continue;
            }
        } else {
            bad("expected down, move, up or key after the frame number, found \"" + kind + "\"");
            continue;
        }
        if (!events.empty() && e.frame < events.back().frame && !reportedOrder) {
            reportedOrder = true;
            engine::Log::warning(source + ":" + std::to_string(lineNumber) + ": frame " + std::to_string(e.frame) +
                                 " comes after frame " + std::to_string(events.back().frame) +
                                 "; events are applied in frame order");
        }
        events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return events;
}

void applyInputEvent(const InputEvent& e, engine::Input& input) {
    switch (e.kind) {
        case InputEvent::Kind::Down: input.pressFinger(e.finger, e.position); break;
        case InputEvent::Kind::Move: input.moveFinger(e.finger, e.position); break;
        case InputEvent::Kind::Up: input.releaseFinger(e.finger, e.position); break;
        case InputEvent::Kind::Back: input.pressBackKey(); break;
    }
}

bool InputRecorder::open(const std::filesystem::path& file, const std::string& header, std::string* error) {
    out_.open(file, std::ios::out | std::ios::trunc);
    if (!out_) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    std::istringstream lines(header);
    for (std::string l; std::getline(lines, l);) out_ << "# " << l << '\n';
    out_.flush();
    return true;
}

void InputRecorder::record(const InputEvent& event) {
    if (!out_.is_open()) return;
    out_ << formatInputEvent(event) << '\n';
    out_.flush();
}

bool InputReplay::load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    setEvents(parseInputScript(text.str(), file.string()));
    return true;
}

std::vector<InputEvent> InputReplay::eventsUpTo(long frame) {
    std::vector<InputEvent> out;
    while (next_ < events_.size() && events_[next_].frame <= frame) out.push_back(events_[next_++]);
    return out;
}

}  // namespace playhouse::app
