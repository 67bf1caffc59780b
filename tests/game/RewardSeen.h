#pragma once
// What a child sees of a mini-game's reward in a real game scene: the bursts of stars copied where
// a success happened, and the pictures and number of the counter (and of the lost card).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace playhouse::testing {

// The reward bursts shown now (playing or still showing particles), where they are.
inline std::vector<engine::Vec3> rewardBursts(engine::Engine& engine) {
    std::vector<engine::Vec3> out;
    for (engine::SceneObject* o : engine.allObjects())
        if (o->name() == "Reward Stars(Clone)" && o->activeInHierarchy())
            if (auto* burst = o->getComponent<engine::ParticleSystem>(); burst && burst->isPlayingOrShowing())
                out.push_back(o->worldPosition());
    return out;
}

// The pictures shown under `path` ("Canvas/Counter", "Canvas/Lost Game/Card") and its number.
struct CountSeen {
    int pictures = 0;
    std::string number;
};
inline CountSeen countSeen(engine::Engine& engine, const std::string& path) {
    CountSeen seen;
    engine::SceneObject* holder = engine.find(path);
    if (!holder) return {-1, "(no " + path + ")"};
    for (size_t i = 0; i < holder->childCount(); ++i) {
        engine::SceneObject* c = holder->child(i);
        if (c->name().rfind("Picture ", 0) == 0 && c->activeSelf()) ++seen.pictures;
        if (c->name() == "Number")
            if (auto* t = c->getComponent<engine::Text>()) seen.number = t->text;
    }
    return seen;
}

// The counter in the corner shows `n` successes: n pictures (at most the ten it has) and the number.
inline void expectCounter(engine::Engine& engine, int n, const std::string& path = "Canvas/Counter") {
    CountSeen seen = countSeen(engine, path);
    EXPECT_EQ(seen.pictures, n < 10 ? n : 10) << path;
    EXPECT_EQ(seen.number, n > 0 ? std::to_string(n) : "") << path;
}

}  // namespace playhouse::testing
