/*
 * Keeps the audio events in one process-wide list, in the order they were appended, and answers
 * queries by scanning it. Apart from events(), which returns a reference to the live list, the
 * queries return copies or a count, so their results survive a later append or clear.
 */
#include "engine/audio/AudioLog.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
std::vector<AudioEvent>& record() {
    // Created on first use, so it exists whichever static initialiser or caller comes first.
    static std::vector<AudioEvent> events;
    return events;
}
[[maybe_unused]] const bool resetRegistered = StaticReset::add([] { record().clear(); });
}  // namespace

const char* audioEventKindName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play: return "play";
        case AudioEventKind::OneShot: return "oneShot";
        case AudioEventKind::Stop: return "stop";
        case AudioEventKind::Pause: return "pause";
        case AudioEventKind::Unpause: return "unpause";
        case AudioEventKind::Volume: return "volume";
        case AudioEventKind::ListenerVolume: return "listenerVolume";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

const std::vector<AudioEvent>& AudioLog::events() { return record(); }

std::vector<AudioEvent> AudioLog::plays() {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : record())
        if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) out.push_back(e);
    return out;
}

std::vector<AudioEvent> AudioLog::audiblePlays() {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : plays())
        if (e.audible()) out.push_back(e);
    return out;
}

std::vector<AudioEvent> AudioLog::ofKind(AudioEventKind kind) {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : record())
        if (e.kind == kind) out.push_back(e);
    return out;
}

std::vector<AudioEvent> AudioLog::forSource(const std::string& objectPath) {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : record())
        if (e.source == objectPath) out.push_back(e);
    return out;
}

int AudioLog::countPlays(const std::string& clipPathOrName) {
    int n = 0;
    // An event that matches by path and by name still counts once. A bare name such as "pop"
    // matches clips of that name from different folders.
    for (const AudioEvent& e : plays())
        if (e.clip == clipPathOrName || e.clipName == clipPathOrName) ++n;
    return n;
}

void AudioLog::append(AudioEvent event) { record().push_back(std::move(event)); }

void AudioLog::clear() { record().clear(); }

}  // namespace engine
