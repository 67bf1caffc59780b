// The children's frequency rules of the house ads network, played as short runs of an app: which
// scenes the child was in for how long, and when a full-screen ad is asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdFrequency.h"

namespace {

using engine::AdFrequency;
using engine::AdFrequencyRules;

AdFrequencyRules rules() {
    AdFrequencyRules r;
    r.shellScenes = {"MainMenu", "Loading"};
    r.miniGameScenes = {"Basket Ball"};
    return r;
}

// One step of a run: `seconds` spent in `scene`, then (when `ask`) an ad asked for there.
struct Step {
    const char* scene;
    double seconds;
    bool ask;
    bool expectShown;
};

TEST(AdFrequency, ARunOfPlayGetsAFullScreenAdOnlyAfterPlayAtMostOneInThreeMinutesAndNoneInAGame) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"none on the way from the menu into the first place",
         {{"MainMenu", 300, false, false}, {"Loading", 1, true, false}}},
        {"time on the menu and loading screens is no play",
         {{"MainMenu", 100, false, false},
          {"Loading", 100, true, false},
          {"Jungle Map 1", 59, false, false},
          {"Loading", 1, true, false},
          {"Jungle Map 1", 1, false, false},
          {"Loading", 1, true, true}}},
        {"one, then none for three minutes, then the next",
         {{"Kitchen Interior", 60, true, true},
          {"Loading", 1, true, false},
          {"Kitchen Interior", 178, true, false},
          {"Loading", 0.5, true, false},
          {"Loading", 0.5, true, true},
          {"Loading", 1, true, false}}},
        {"none while a mini-game is played, however long",
         {{"Basket Ball", 900, true, false}, {"Loading", 1, true, true}, {"Basket Ball", 900, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdFrequency frequency(rules());
        double now = 0;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            frequency.noteFrame(s.scene, s.seconds);
            now += s.seconds;
            if (!s.ask) continue;
            std::string why = frequency.refusal(s.scene, now);
            EXPECT_EQ(why.empty(), s.expectShown) << "step " << i << " in " << s.scene << ": " << why;
            if (why.empty()) frequency.noteShown(now);
        }
    }
}

}  // namespace
