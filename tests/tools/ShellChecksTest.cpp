// The content checker on the app's shell: a next button to a scene that does not exist, a broken
// settings panel or loading bar, and a scene without the settings panel.

#include "tools/content-check/ShellChecks.h"

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using ShellChecks = EngineFixture;

TEST_F(ShellChecks, NameNextButtonsToNowhereAndPiecesThatLackWhatTheyNeed) {
    // One button carries two calls, one to a missing scene and one to an existing one, so each
    // call has to be judged by itself. Panel and Loader have only their own component and none of
    // the pieces it needs.
    ASSERT_TRUE(loadSceneText(R"({"scene": "Room", "objects": [
      {"name": "Canvas", "components": [{"class": "Canvas"}, {"class": "RectTransform"}], "children": [
        {"name": "Go", "components": [{"class": "RectTransform"}, {"class": "Image"},
          {"class": "Button", "onClickCalls": [{"target": "Canvas/Go", "method": "Effect", "argument": "Nowhere"},
                                               {"target": "Canvas/Go", "method": "Effect", "argument": "MainMenu"}]}]}]},
      {"name": "Panel", "components": [{"class": "SettingPanel"}]},
      {"name": "Loader", "components": [{"class": "LoadingBar"}]}]})"));
    engine::Log::clearCaptured();
    contentcheck::checkShell(engine(), "scenes/Room.json");
    std::string log = logText();
    EXPECT_NE(log.find("scenes/Room.json: Canvas/Go: its Effect leads to \"Nowhere\", which is not a scene"),
              std::string::npos) << log;
    // The fragment runs on into ", which" so that it matches only the complaint about a missing
    // scene, not any other mention of MainMenu.
    EXPECT_EQ(log.find("\"MainMenu\", which"), std::string::npos) << "a real scene is fine";
    EXPECT_NE(log.find("Panel: the settings panel has no buttons"), std::string::npos) << log;
    EXPECT_NE(log.find("Loader: the loading bar needs its bar and its label"), std::string::npos) << log;
    // The two checks divide the work: checkShell logs what a panel lacks, while shellWarnings
    // returns a warning when there is no panel at all. The broken panel here is enough to keep the
    // second one quiet.
    EXPECT_TRUE(contentcheck::shellWarnings(engine(), "Room").empty()) << "it has a panel";
}

TEST_F(ShellChecks, TheAppsOwnScenesAreWholeAndASceneWithoutThePanelIsAWarning) {
    ASSERT_TRUE(loadSceneText(R"({"scene": "Bare", "objects": []})"));
    // Comparing whole vectors demands exactly one warning with exactly this text, starting with
    // the name passed in.
    EXPECT_EQ(contentcheck::shellWarnings(engine(), "scenes/Bare.json"),
              std::vector<std::string>{
                  "scenes/Bare.json: no settings panel (add it with playscene.settings_panel.settings_panel(scene))"});
    for (const char* scene : {"MainMenu", "Loading", "Kitchen Interior"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(loadScene(scene));
        step();
        // The scenes share one engine and one log, so it is cleared each round, after loading and
        // stepping, to leave only the checker's lines.
        engine::Log::clearCaptured();
        contentcheck::checkShell(engine(), scene);
        EXPECT_TRUE(logLines().empty()) << logText();
        EXPECT_TRUE(contentcheck::shellWarnings(engine(), scene).empty());
    }
}

}  // namespace
}  // namespace playhouse::testing
