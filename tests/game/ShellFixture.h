#pragma once
// Playing the app's own scenes (the menu, the loading screen, the kitchen with its settings
// panel) headless: taps on UI elements by their path, the network switched on and off, and the
// scripted ads backend that records what the ad manager asked for.

#include <string>

#include "engine/ads/ScriptedAdsBackend.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

class ShellFixture : public EngineFixture {
protected:
    void SetUp() override;

    // Loads the scene and steps one frame so its start hooks have run.
    void startAt(const std::string& scene);
    // A tap in the middle of the UI element at `path` (fails the test when it is not there).
    void tapUi(const std::string& path);
    engine::SceneObject& object(const std::string& path);
    bool activeInHierarchy(const std::string& path);
    void online(bool on = true);
    // The stored settings as a restart would read them.
    static int stored(const std::string& key, int missing = -1);
    static bool storedHas(const std::string& key);
    engine::ScriptedAdsBackend& ads() { return *engine::Ads::scripted(); }
    // Steps until the active scene is `scene`, at most `seconds`; true when it got there.
    bool stepUntilScene(const std::string& scene, float seconds);
    // The grown-up gate on screen: a grown-up reads the words and taps those numbers; a child who
    // cannot read taps a key that is not the first one asked for.
    void passGrownUpGate();
    void failGrownUpGate();
    // A later run of the app: the privacy popup was confirmed once.
    void notTheFirstRun() { engine::Platform::settings().setInt("FirstTimeGamePlay", 1); }
};

}  // namespace playhouse::testing
