#pragma once
// The animation tests: clips written inline as JSON, or read from this folder's clips/ (with
// pictures in art/), and a component whose methods animation events call.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Reflection.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

// Notes every call of its bindable methods, with the frame it came in.
class EventProbe : public engine::Component {
public:
    struct Call {
        std::string method;
        int argument;
        long frame;
    };
    std::vector<Call> calls;
    // What "Act" does when called (play another state, disable, destroy...).
    std::function<void()> action;

    void Ping() { note("Ping", 0); }
    void Count(int n) { note("Count", n); }
    void Act() {
        note("Act", 0);
        if (action) action();
    }
    static void reflect(engine::ClassBuilder<EventProbe>& c);

private:
    void note(const char* method, int argument) { calls.push_back({method, argument, engine().time().frameCount}); }
};

class AnimFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        useContentDir(std::string(PLAYHOUSE_SOURCE_DIR) + "/tests/engine/anim");
    }

    std::shared_ptr<const engine::AnimationClip> clipFromText(const std::string& json,
                                                              const std::string& path = "test clip") {
        return engine::AnimationClip::fromJson(nlohmann::json::parse(json, nullptr, true, true), path,
                                               engine().sharedContent());
    }

    // An object "Figure" with a child "Hand" (and "Hand/Finger"), a probe and a controller of `clips`.
    engine::AnimationController& figure(std::vector<std::shared_ptr<const engine::AnimationClip>> clips,
                                        const std::string& defaultState = "") {
        auto& root = make("Figure");
        auto& hand = make("Hand", &root);
        make("Finger", &hand);
        root.addComponent<EventProbe>();
        // Added inactive so that the clips are in place when it is first enabled.
        root.setActive(false);
        auto& c = root.addComponent<engine::AnimationController>();
        c.setClips(std::move(clips));
        c.setDefaultState(defaultState);
        root.setActive(true);
        return c;
    }

    EventProbe& probe() { return *engine().find("Figure")->getComponent<EventProbe>(); }
    engine::SceneObject& hand() { return *engine().find("Figure/Hand"); }
};

}  // namespace playhouse::testing
