// Damaged copies of the game's real files: the scene files of several places, the templates of
// their things, the stored settings and a place's state file, each truncated, with values of the
// wrong type, huge numbers, NaN, references to nothing, unknown classes or nesting far too deep.
// Each must give a clear one-line message naming its file (and the object, where there is one),
// and the game must go on: the rest of the place as designed, the settings' defaults, the place
// as designed instead of the damaged record.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/platform/StoredSettings.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs one parameterised test over a table of damages, each pairing a function from a file's text
// to its damaged text with the log fragments it must cause. Scene and template damage goes into a
// temporary copy of the content; for settings and state the game first writes a valid file, which
// is then overwritten. Once the game has read the damage, the log is searched and what remains is
// compared with the undamaged design or the defaults. Each kind ends by using the game further:
// another scene, a new setting or the back key.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Binary mode keeps bytes such as 0xff and line ends as they are, and truncation lets an empty
// text leave an empty file. The stream closes on return, so the game can read the file straight
// away.
void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// The first object of a scene or template that has a component of class `cls`, depth first.
json* firstWith(json& object, const std::string& cls) {
    // The check with `contains` comes first because operator[] on a non-const json adds a missing
    // key as null, and the searched document is written out again afterwards. An object's own
    // components are looked at before its children.
    if (object.contains("components"))
        for (json& c : object["components"])
            if (c.value("class", "") == cls) return &object;
    if (object.contains("children"))
        for (json& child : object["children"])
            if (json* found = firstWith(child, cls)) return found;
    return nullptr;
}
// Gives null if no object has the class. The fishing row dereferences the result directly, so that
// scene has to keep at least one Button.
json* firstInScene(json& scene, const std::string& cls) {
    for (json& o : scene["objects"])
        if (json* found = firstWith(o, cls)) return found;
    return nullptr;
}

// A depth of 2 gives "[[]]": valid JSON at any depth, so what is tested is the nesting and not the
// syntax.
std::string deepArray(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

enum class Kind { Scene, Template, Settings, State };

struct Damage {
    const char* name;
    Kind kind;
    // The damaged file: a scene's name, a template's content path, or empty (settings, state).
    std::string file;
    // The file's text in, the damaged text out.
    std::function<std::string(const std::string&)> apply;
    // Each must appear in one logged line.
    std::vector<std::string> expected;
    // False for rows whose scene file is no longer valid JSON, where nothing of the scene can be
    // shown. Damage to single values or objects leaves it true, as the rest must still load.
    bool sceneLoads = true;
};

std::string jsonEdit(const std::string& text, const std::function<void(json&)>& edit) {
    json j = json::parse(text, nullptr, true, true);
    edit(j);
    return j.dump(1);
}
std::string halfOf(const std::string& text) { return text.substr(0, text.size() / 2); }
// The first 40 lines of a file, as a copy cut short would leave it; the reader stops at line 41.
std::string cutShort(const std::string& text) {
    size_t end = 0;
    for (int line = 0; line < 40 && end != std::string::npos; ++line) end = text.find('\n', end + (line > 0));
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

const Damage kDamages[] = {
    // ---- scene files ----
    {"MarketCutShort", Kind::Scene, "Market", cutShort, {"Market.json: not valid JSON", "parse error at line 41"}, /*sceneLoads=*/false},
    {"BedroomPositionOfTheWrongType", Kind::Scene, "Bedroom Interior",
     [](const std::string& t) { return jsonEdit(t, [](json& s) { s["objects"][1]["position"] = "left"; }); },
     {"Bedroom Interior.json: Background: position: expected [x, y] or [x, y, z], found \"left\""}},
    {"MapWithNaN", Kind::Scene, "Jungle Map 2",
     [](const std::string& t) {
         std::string s = t;
         size_t at = s.find("\"position\": [");
         // The 13 characters replaced are the search text itself, so the NaN goes in front of the
         // first coordinate. This works on raw text because the JSON library would write a NaN
         // number as null, which is a different damage.
         return s.replace(at, 13, "\"position\": [NaN, ");
     },
     {"Jungle Map 2.json: not valid JSON", "at line 9"}, /*sceneLoads=*/false},
    {"ArcadeUnknownClass", Kind::Scene, "Arcade",
     [](const std::string& t) {
         return jsonEdit(t, [](json& s) { s["objects"][0]["components"].push_back({{"class", "Trampoline"}}); });
     },
     {"Arcade.json: Main Camera: unknown component class \"Trampoline\""}},
    {"FishingButtonCallingNothing", Kind::Scene, "Fishing",
     [](const std::string& t) {
         // The outermost braces make a list of one call, which is why the expected message says
         // onClickCalls[0]. The target is text of the right type, so the fault shows only when the
         // reference is looked up.
         return jsonEdit(t, [](json& s) {
             for (json& c : (*firstInScene(s, "Button"))["components"])
                 if (c["class"] == "Button") c["onClickCalls"] = {{{"target", "Nowhere At All"}, {"method", "GoHome"}}};
         });
     },
     {"Fishing.json: Canvas/Arcade Button: Button.onClickCalls[0].target: no object at \"Nowhere At All\""}},
    {"WhackAMoleNestedAThousandDeep", Kind::Scene, "Wack A Mole",
     [](const std::string& t) {
         std::string deep;
         for (int i = 0; i < 1000; ++i) deep += R"({"name": "Deep", "children": [)";
         for (int i = 0; i < 1000; ++i) deep += "]}";
         json j = json::parse(t, nullptr, true, true);
         // Dumped without indentation, so the marker searched for next has no space after its
         // colon.
         std::string text = j.dump();
         size_t at = text.find("\"objects\":[");
         // The marker is 11 characters long, so the nested object lands right after the bracket as
         // the first entry, and the comma separates it from the objects already there.
         return text.insert(at + 11, deep + ",");
     },
     {"Wack A Mole.json: Deep/Deep/", "objects nest deeper than"}},
    {"MarketScaleBeyondAnyFloat", Kind::Scene, "Market",
     [](const std::string& t) { return jsonEdit(t, [](json& s) { s["objects"][8]["scale"] = 1e30; }); },
     {"Market.json: Fruit Stall: scale: expected a number within ±1e9, found 1e+30"}},
    // ---- templates ----
    {"FoodTemplateCutInHalf", Kind::Template, "templates/things/food.json", halfOf,
     {"templates/things/food.json: not valid JSON",
      "Market.json: Fruit Upper Shelf/Point 1/Apple: template: cannot use the template \"templates/things/food.json\""}},
    {"FoodTemplateUnknownClass", Kind::Template, "templates/things/food.json",
     [](const std::string& t) {
         // The component is added to the template, yet the message has to name the Apple in the
         // market: an error inside a template is reported at the thing that uses it.
         return jsonEdit(t, [](json& j) { j["object"]["components"].push_back({{"class", "Wobbler"}, {"speed", 3}}); });
     },
     {"Market.json: Fruit Upper Shelf/Point 1/Apple: unknown component class \"Wobbler\""}},
    {"FoodTemplateFieldOfTheWrongType", Kind::Template, "templates/things/food.json",
     [](const std::string& t) {
         return jsonEdit(t, [](json& j) { j["object"]["components"].push_back({{"class", "AudioSource"}, {"volume", "loud"}}); });
     },
     {"Market.json: Fruit Upper Shelf/Point 1/Apple: AudioSource.volume"}},
    // ---- the stored settings ----
    {"SettingsCutInHalf", Kind::Settings, "", halfOf, {"settings.json is corrupted (not valid JSON); using defaults"}},
    {"SettingsOfTheWrongType", Kind::Settings, "",
     [](const std::string&) { return std::string(R"({"FirstTimeGamePlay": "yes", "Music": [1]})"); },
     {"settings.json is corrupted (the value of \"FirstTimeGamePlay\" is not an integer); using defaults"}},
    {"SettingsHugeNumber", Kind::Settings, "",
     [](const std::string&) { return std::string(R"({"FirstTimeGamePlay": 1e300})"); },
     {"settings.json is corrupted (the value of \"FirstTimeGamePlay\" is not an integer)"}},
    {"SettingsNestedTenThousandDeep", Kind::Settings, "",
     [](const std::string&) { return R"({"FirstTimeGamePlay": )" + deepArray(10000) + "}"; },
     {"settings.json is corrupted ("}},
    // ---- a place's state file ----
    {"StateCutInHalf", Kind::State, "", halfOf, {"State of \"Kitchen Interior\" not restored, the scene starts as designed: stream ends inside"}},
    {"StateOfAnUnknownClass", Kind::State, "",
     [](const std::string& t) {
         std::string s = t;
         size_t at = s.find("MyLevelData");
         // Replaces the L, giving MyXevelData. The length stays the same, so nothing else in the
         // stream shifts and the class name is the one thing wrong.
         if (at != std::string::npos) s[at + 2] = 'X';
         return s;
     },
     {"State of \"Kitchen Interior\" not restored, the scene starts as designed: the root object is an object of class MyXevelData, not a MyLevelData"}},
    {"StateOfGarbage", Kind::State, "",
     [](const std::string& t) {
         std::string s = t;
         // The first 20 bytes stay intact and every seventh from there on becomes 0xff. Which
         // error comes first depends on the record, so the expected text ends at the colon before
         // the reason.
         for (size_t i = 20; i < s.size(); i += 7) s[i] = static_cast<char>(0xff);
         return s;
     },
     {"State of \"Kitchen Interior\" not restored, the scene starts as designed: "}},
    {"StateHugerThanAnyRecord", Kind::State, "",
     [](const std::string& t) { return t + std::string(3u << 20, '\x7f'); },
     {"State of \"Kitchen Interior\" not restored, the scene starts as designed: ", "Kitchen Interior.dat is larger than 1048576 bytes"}},
    {"StateEmpty", Kind::State, "", [](const std::string&) { return std::string(); }, {"State of \"Kitchen Interior\" not restored, the scene starts as designed: empty stream"}},
};

// GoogleTest finds this overload by the argument's type and prints the row's name; otherwise it
// would dump the struct's bytes.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedFiles : public ShellFixture, public ::testing::WithParamInterface<Damage> {
protected:
    // A content folder whose scenes and templates are copies (one of them damaged); the
    // pictures, clips and sounds are the real ones.
    fs::path contentWithDamage() {
        fs::path content = tempDir() / "content";
        fs::create_directories(content);
        // Scenes and templates are real copies because one of them gets overwritten. The links
        // made below lead to the project's own folders, so a row's file has to lie in one of these
        // two.
        fs::copy(projectContentDir() / "scenes", content / "scenes", fs::copy_options::recursive);
        fs::copy(projectContentDir() / "templates", content / "templates", fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(projectContentDir()))
            if (!fs::exists(content / entry.path().filename()))
                fs::create_directory_symlink(entry.path(), content / entry.path().filename());
        const Damage& d = GetParam();
        // A scene row gives a bare name, which gets its folder and ending here; a template row
        // already has the full path within the content.
        fs::path file = d.kind == Kind::Scene ? content / "scenes" / (d.file + ".json") : content / d.file;
        writeText(file, d.apply(readText(file)));
        return content;
    }

    // The fragments of a row may be found in different lines, but each has to be found somewhere.
    // If one is missing, the whole log is printed with the failure.
    void expectOneLineMessages() {
        for (const std::string& fragment : GetParam().expected) {
            bool found = false;
            for (const std::string& line : logLines())
                if (line.find(fragment) != std::string::npos) {
                    found = true;
                    EXPECT_EQ(line.find('\n'), std::string::npos) << "a message of one line: " << line;
                }
            EXPECT_TRUE(found) << "no line says \"" << fragment << "\":\n" << logText();
        }
    }

    // The names of the scene's top-level objects as its undamaged file has them.
    static std::vector<std::string> designedRoots(const std::string& scene) {
        // Reads the project's own file, not the temporary copy, so the list is the design even
        // when the copy is damaged. The extra Deep object is therefore not in it.
        json j = json::parse(readText(projectContentDir() / "scenes" / (scene + ".json")), nullptr, true, true);
        std::vector<std::string> names;
        for (const json& o : j["objects"]) names.push_back(o.value("name", ""));
        return names;
    }

    // Where the kitchen's saved things are on a visit, by path.
    std::map<std::string, engine::Vec3> savedThings() {
        std::map<std::string, engine::Vec3> out;
        // Entries that no longer refer to an object are skipped. The path is the key, so a thing
        // hanging under another parent shows up as a difference even if its position is the same.
        for (const auto& thing : StateSaverAndLoader::instance->arrayOfObjectStateToSave)
            if (Interactable* i = thing.get()) out[i->sceneObject().path()] = i->sceneObject().worldPosition();
        return out;
    }
};

TEST_P(DamagedFiles, GiveAOneLineMessageNamingThePlaceAndTheGameGoesOn) {
    const Damage& d = GetParam();
    if (d.kind == Kind::Scene || d.kind == Kind::Template) {
        useContentDir(contentWithDamage());
        // The menu comes first so that there is a running scene to stay in when the damaged one is
        // refused.
        ASSERT_TRUE(loadScene("MainMenu")) << logText();
        step();
        // A template is not a scene, so its damage is observed in the market, where the Apple uses
        // the food template.
        const std::string scene = d.kind == Kind::Scene ? d.file : "Market";
        EXPECT_EQ(loadScene(scene), d.sceneLoads) << logText();
        stepSeconds(2);
        // Time, a drag and a tap follow the load, so that damaged objects also have to get through
        // updates and input, not just through being created.
        drag({684, 400}, {900, 420});
        tap({300, 300});
        stepSeconds(1);
        expectOneLineMessages();
        if (d.sceneLoads) {
            EXPECT_EQ(engine().activeSceneName(), scene);
            // Everything of the place is there but what was damaged.
            int missing = 0;
            // At most one root may be absent: the object that was damaged. Losing a second one
            // would mean that the fault spread beyond it.
            for (const std::string& root : designedRoots(scene)) missing += engine().find(root) ? 0 : 1;
            EXPECT_LE(missing, 1) << logText();
        } else {
            EXPECT_EQ(engine().activeSceneName(), "MainMenu") << "the game stays where it was";
        }
        // And the game goes on to the next place.
        ASSERT_TRUE(loadScene("Jungle Map 1"));
        // No row damages this scene, so it shows that a fault in one place does not carry over to
        // the next.
        stepSeconds(1);
        EXPECT_EQ(engine().activeSceneName(), "Jungle Map 1");
        return;
    }
    if (d.kind == Kind::Settings) {
        const fs::path folder = tempDir() / "data";
        fs::create_directories(folder);
        engine::Platform::setDataDirectory(folder);
        // Both values are written through the game's own settings, so there is a valid file for
        // halfOf to cut. They also differ from a first run, which makes a fall back to the
        // defaults visible below.
        engine::Platform::settings().setInt("FirstTimeGamePlay", 1);
        engine::Platform::settings().setInt("Music", 0);
        const fs::path file = folder / engine::StoredSettings::kFileName;
        writeText(file, d.apply(readText(file)));
        engine::Platform::setDataDirectory(folder);  // a restart reads the file again
        startAt("MainMenu");
        stepSeconds(1);
        expectOneLineMessages();
        EXPECT_TRUE(activeInHierarchy("Menu Canvas/Privacy Popup")) << "the defaults: the very first run";
        // The damaged file is dropped as a whole: Music had been stored as 0 before, and now not
        // even the key is there.
        EXPECT_FALSE(engine::Platform::settings().hasKey("Music"));
        engine::Platform::settings().setInt("Music", 1);
        // A second StoredSettings object on the same folder reads the file itself, so this passes
        // only if the change has reached the disk.
        EXPECT_EQ(engine::StoredSettings(folder).getInt("Music"), 1) << "the next change replaces the damaged file";
        return;
    }
    // A state file: the kitchen as designed, then a visit that moved a thing and saved it.
    startAt("Kitchen Interior");
    stepSeconds(1.5f);
    const auto designed = savedThings();
    auto& saver = *StateSaverAndLoader::instance;
    engine::SceneObject& moved = saver.arrayOfObjectStateToSave.front()->sceneObject();
    // Moves one saved thing by 1 in x, so the record differs from the design. Without that, a
    // restored record and a refused one would look alike in the comparison at the end.
    moved.setLocalPosition(moved.localPosition() + engine::Vec3{1, 0, 0});
    saver.SaveTheState();
    const fs::path file = saver.statePath();
    // The damage is applied to the record the game has just saved, so rows such as the cut and the
    // changed class name start from a valid one.
    writeText(file, d.apply(readText(file)));
    startAt("Kitchen Interior");
    stepSeconds(1.5f);
    expectOneLineMessages();
    EXPECT_EQ(savedThings(), designed) << "the kitchen as designed";
    backKey();
    step(30);
    EXPECT_EQ(engine().activeSceneName(), "Jungle Map 2") << "and the game goes on";
}

// The row's name becomes the last part of the test's name. GoogleTest wants such names unique and
// made of letters and digits, so the rows are named without spaces.
INSTANTIATE_TEST_SUITE_P(Copies, DamagedFiles, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playhouse::testing
