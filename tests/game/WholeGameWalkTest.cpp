// A child roaming the whole game from the menu by taps alone: in every scene it reaches, it taps
// each button, door, map target and piece of furniture it can see, one after the other (what a
// tap brings up, such as a popup or a door's button, is tapped next), and finally the back key;
// every way out it finds is an edge of the scene graph. Every scene of the content folder must be
// reached, and every scene must have a way out.

#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <sstream>

#include "tests/game/WholeGameFixture.h"

namespace playhouse::testing {
namespace {

using Graph = std::map<std::string, std::set<std::string>>;

std::string describe(const Graph& graph) {
    std::ostringstream out;
    for (const auto& [from, to] : graph) {
        out << "  \"" << from << "\" ->";
        for (const auto& t : to) out << " \"" << t << "\"";
        out << "\n";
    }
    return out.str();
}

class WholeGameWalk : public WholeGameFixture {
protected:
    static constexpr float kSettle = 6;      // the menu's buttons pop in for about five seconds
    static constexpr float kWait = 90;
    // A tap's way out can take its time (a door leads through two seconds after its button).
    static constexpr float kAfterTap = 3;

    void enter(const std::string& scene) {
        ASSERT_TRUE(loadOnItsScreen(scene)) << scene;
        stepSeconds(kSettle);
    }

    bool somethingNew(const std::set<std::string>& tried) {
        std::vector<TapTarget> now = tapTargets();
        return std::any_of(now.begin(), now.end(), [&](const TapTarget& t) { return !tried.count(t.key); });
    }

    void stepUntilLeft(const std::string& scene, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && engine().activeSceneName() == scene; ++i) step();
    }

    // Records where the game went after leaving `from`, through the loading screen.
    void recordWayOut(const std::string& from) {
        std::string next = engine().activeSceneName();
        if (next == "Loading") {
            graph[from].insert("Loading");
            passThroughLoading();
            graph["Loading"].insert(engine().activeSceneName());
            next = engine().activeSceneName();
        }
        graph[from].insert(next);
        for (const std::string& s : {std::string("Loading"), next})
            if (reached.insert(s).second && s != "Loading") toExplore.push_back(s);
    }

    // Taps everything in the scene once, starting the scene again after each way out.
    void explore(const std::string& scene) {
        enter(scene);
        std::set<std::string> tried;
        bool backKeyTried = false, waited = false;
        for (int round = 0; round < 400; ++round) {
            if (engine().activeSceneName() != scene) {
                if (trace) std::printf("%s: left for %s\n", scene.c_str(), engine().activeSceneName().c_str());
                recordWayOut(scene);
                enter(scene);
                continue;
            }
            std::vector<TapTarget> targets = tapTargets();
            auto untried = std::find_if(targets.begin(), targets.end(),
                                        [&](const TapTarget& t) { return !tried.count(t.key); });
            if (untried != targets.end()) {
                tried.insert(untried->key);
                if (trace) std::printf("%s: tap %s\n", scene.c_str(), untried->key.c_str());
                tap(untried->screen);
                stepUntilLeft(scene, kAfterTap);
                continue;
            }
            // Nothing new on screen: the child waits (a mini-game ends by itself and shows its lost
            // popup), then tries the back key.
            if (!waited) {
                waited = true;
                if (trace) std::printf("%s: waits\n", scene.c_str());
                for (int i = 0; i < kWait / 0.5f && engine().activeSceneName() == scene && !somethingNew(tried); ++i)
                    stepSeconds(0.5f);
                continue;
            }
            if (backKeyTried) return;
            if (trace) std::printf("%s: back key\n", scene.c_str());
            backKeyTried = true;
            backKey();
            stepUntilLeft(scene, kAfterTap);
        }
        ADD_FAILURE() << "\"" << scene << "\" never ran out of things to tap";
    }

    // PLAYHOUSE_WALK_TRACE=1 prints every tap.
    const bool trace = std::getenv("PLAYHOUSE_WALK_TRACE") != nullptr;
    Graph graph;
    std::set<std::string> reached;
    std::deque<std::string> toExplore;
};

TEST_F(WholeGameWalk, EveryPlaceIsReachedFromTheMenuByTapsAndEveryPlaceHasAWayOut) {
    online();
    reached.insert("MainMenu");
    toExplore.push_back("MainMenu");
    while (!toExplore.empty()) {
        std::string scene = toExplore.front();
        toExplore.pop_front();
        explore(scene);
        if (HasFatalFailure()) return;
    }
    for (const std::string& scene : sceneNames()) {
        EXPECT_TRUE(reached.count(scene)) << "no taps lead to \"" << scene << "\"; the ways found:\n" << describe(graph);
        if (!reached.count(scene)) continue;
        std::set<std::string> out = graph[scene];
        out.erase(scene);
        EXPECT_FALSE(out.empty()) << "a child in \"" << scene << "\" cannot leave; the ways found:\n" << describe(graph);
    }
    // And no corner of the game to get stuck in: from every place, taps lead back to the menu.
    for (const std::string& scene : reached) {
        std::set<std::string> seen{scene};
        std::deque<std::string> next{scene};
        while (!next.empty()) {
            for (const std::string& to : graph[next.front()])
                if (seen.insert(to).second) next.push_back(to);
            next.pop_front();
        }
        EXPECT_TRUE(seen.count("MainMenu")) << "no way back to the menu from \"" << scene << "\":\n" << describe(graph);
    }
    std::printf("the ways found:\n%s", describe(graph).c_str());
}

}  // namespace
}  // namespace playhouse::testing
