#pragma once
// The music of the games, kept by the settings panel (its list of music sources, which survives
// scene loads): a game that has music of its own stops them all and plays its entry.

namespace playhouse {

struct MusicSources {
    // Stops every music source of the settings panel and plays entry `index`. Logs and does
    // nothing else when the panel or the entry is missing.
    static void playOnly(int index);
};

}  // namespace playhouse
