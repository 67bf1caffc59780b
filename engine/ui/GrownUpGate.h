#pragma once
// The grown-up gate: the one check in front of every way out of the game (a web page, the store,
// an ad's click-through, a grown-up's switch). It covers the screen with a panel that asks, in
// words, for three numbers ("Grown-ups: tap seven, two, five") on a keypad that shows digits, so a
// grown-up passes at once, and a child who cannot read the words passes by chance once in a
// thousand tries. A wrong key, the cross or the back key closes it: the child is back where they
// were and nothing happened. Nothing else of it needs reading.
//
//   GrownUpGate::openLink(url);                     // the link opens once a grown-up passed
//   GrownUpGate::ask([] { ... }, [] { ... });       // passed, left
//
// The gate lies on a canvas of its own above everything else (the house ads too), survives scene
// loads, and fits itself inside every window shape. Its back key is taken before the ads and the
// scene hear it (GrownUpGateSystem, phase Gate). One gate at a time: asking while one is open
// leaves the open one as it is and the new ask counts as left. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class SceneObject;

class GrownUpGate {
public:
    static constexpr int kDigits = 3;
    static constexpr int kCanvasOrder = 1100;

    // Shows the gate. `passed` runs once the grown-up tapped the numbers asked for; `left` when
    // the gate closes any other way. Both run after the gate is gone.
    static void ask(std::function<void()> passed, std::function<void()> left = {});
    // The gate in front of a link: after a pass the link is handed to Platform::openUrl.
    static void openLink(const std::string& url);

    static bool isOpen();
    // The numbers asked for (0..9), as the words on the panel say them; empty when closed.
    static const std::vector<int>& askedDigits();
    // The gate's objects on screen ("Grown-up Gate/Panel/Key 7", ".../Close"), or nullptr.
    static SceneObject* root();
    // The words for a digit ("seven").
    static const char* numberWord(int digit);
};

class GrownUpGateSystem : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Gate;
    explicit GrownUpGateSystem(Engine&) {}
    void step(Engine& engine) override;
};

}  // namespace engine
