#pragma once
// A component that writes every hook it receives into one shared journal, so tests can pin the
// order in which the engine calls them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse::testing {

struct Journal {
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    static void clear() { lines().clear(); }
};

class Recorder : public engine::Component {
public:
    // Label given to the next Recorder made, so hooks that run inside addComponent are named.
    static inline std::string nextLabel = "?";
    std::string label = nextLabel;
    int steps = 0;
    // Optional actions run inside a hook, to test changes made from callbacks.
    std::function<void(Recorder&)> onCreatedAction, onEnabledAction, onStartAction, onStepAction, onDisabledAction,
        onDestroyedAction;

    static void reflect(engine::ClassBuilder<Recorder>& c) {
        c.field("label", &Recorder::label);
        c.method("Ping", &Recorder::Ping);
        c.method("Say", &Recorder::Say);
    }

    void Ping() { note("Ping"); }
    void Say(std::string word) { note("Say " + word); }

    void onCreated() override { note("created"); run(onCreatedAction); }
    void onEnabled() override { note("enabled"); run(onEnabledAction); }
    void onStart() override { note("start"); run(onStartAction); }
    void frameStep() override {
        ++steps;
        note("step");
        run(onStepAction);
    }
    void onDisabled() override { note("disabled"); run(onDisabledAction); }
    void onDestroyed() override { note("destroyed"); run(onDestroyedAction); }
    void onSceneLoaded() override { note("sceneLoaded"); }

    void note(const std::string& what) { Journal::lines().push_back(label + ":" + what); }

private:
    void run(const std::function<void(Recorder&)>& f) {
        if (f) f(*this);
    }
};

// Journal lines that start with `label:`.
inline std::vector<std::string> linesOf(const std::string& label) {
    std::vector<std::string> out;
    for (const auto& l : Journal::lines())
        if (l.rfind(label + ":", 0) == 0) out.push_back(l);
    return out;
}

}  // namespace playhouse::testing
