// State files that read correctly but hold values no play leaves behind, written with
// `playhouse-save write` for the kitchen and played by the built program: each visit starts the
// place in view as designed where the value was absurd, with one line naming the file and what
// was replaced, and the next save writes sound values again.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app/ProgramRunner.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kContent = std::string(PLAYHOUSE_SOURCE_DIR) + "/content";
const std::string kPlace = "Kitchen Interior";

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The save service's lists of the kitchen, as its scene file names them.
struct SaveLists {
    std::vector<std::string> things, all;
    static SaveLists of(const std::string& place) {
        json scene = json::parse(readText(kContent + "/scenes/" + place + ".json"), nullptr, true, true);
        SaveLists lists;
        std::function<void(const json&)> walk = [&](const json& o) {
            for (const json& c : o.value("components", json::array()))
                if (c.value("class", "") == "StateSaverAndLoader") {
                    lists.things = c["arrayOfObjectStateToSave"].get<std::vector<std::string>>();
                    lists.all = c["arrayOfAllObjects"].get<std::vector<std::string>>();
                }
            for (const json& child : o.value("children", json::array())) walk(child);
        };
        for (const json& o : scene["objects"]) walk(o);
        return lists;
    }
    static int indexIn(const std::vector<std::string>& list, const std::string& path) {
        auto at = std::find(list.begin(), list.end(), path);
        EXPECT_NE(at, list.end()) << path;
        return static_cast<int>(at - list.begin());
    }
    int thing(const std::string& path) const { return indexIn(things, path); }
    int object(const std::string& path) const { return indexIn(all, path); }
};

struct Damage {
    const char* name;
    std::function<void(json& record, const SaveLists& lists)> apply;
    const char* replaced;  // what the line says was replaced
    const char* object;    // the object that must be as designed
};

void setLink(json& record, int child, int parent) {
    for (json& link : record["arrayOfStructure"])
        if (link["childIndex"] == child) link["parentIndex"] = parent;
}

const std::string kCheese = "Fridge Top/Point 1/Cheese";
const std::string kPapa = "Papa";

const Damage kDamages[] = {
    {"CameraFarRight", [](json& r, const SaveLists&) { r["CameraX"] = 1e6; }, "CameraX 1", "Main Camera"},
    {"CameraFarLeft", [](json& r, const SaveLists&) { r["CameraX"] = -1e6; }, "CameraX 1", "Main Camera"},
    {"CameraBeyondReach", [](json& r, const SaveLists&) { r["CameraX"] = 1e30; }, "CameraX 1", "Main Camera"},
    {"CameraAtTheLargestFloat", [](json& r, const SaveLists&) { r["CameraX"] = 3.4e38; }, "CameraX 1", "Main Camera"},
    {"ThingFarAway", [](json& r, const SaveLists& l) { r["arrayOfPositionsX"][l.thing(kPapa)] = 1e6; },
     "arrayOfPositionsX 1", "Papa"},
    {"ThingFarBelowItsPoint", [](json& r, const SaveLists& l) { r["arrayOfPositionsY"][l.thing(kCheese)] = -3e7; },
     "arrayOfPositionsY 1", "Fridge Top/Point 1/Cheese"},
    {"ScaleZero", [](json& r, const SaveLists& l) { r["arrayOfLocalScaleX"][l.thing(kCheese)] = 0.0; },
     "arrayOfLocalScaleX 1", "Fridge Top/Point 1/Cheese"},
    {"ScaleAlmostNothing", [](json& r, const SaveLists& l) { r["arrayOfLocalScaleX"][l.thing(kCheese)] = 1e-30; },
     "arrayOfLocalScaleX 1", "Fridge Top/Point 1/Cheese"},
    {"ScaleOfAFlippedBit", [](json& r, const SaveLists& l) { r["arrayOfLocalScaleX"][l.thing(kCheese)] = 2.3e-10; },
     "arrayOfLocalScaleX 1", "Fridge Top/Point 1/Cheese"},
    {"ScaleAThousand", [](json& r, const SaveLists& l) { r["arrayOfLocalScaleX"][l.thing(kPapa)] = 1000.0; },
     "arrayOfLocalScaleX 1", "Papa"},
    {"ScaleBeyondAnySize", [](json& r, const SaveLists& l) { r["arrayOfLocalScaleX"][l.thing(kPapa)] = 1e30; },
     "arrayOfLocalScaleX 1", "Papa"},
    {"ThingBehindTheBackground",
     [](json& r, const SaveLists& l) { r["arrayOfBaseSortingOrder"][l.thing(kPapa)] = -2000000000; },
     "arrayOfBaseSortingOrder 1", "Papa"},
    {"ThingBeyondAnyDrawOrder",
     [](json& r, const SaveLists& l) { r["arrayOfBaseSortingOrder"][l.thing(kCheese)] = 1 << 30; },
     "arrayOfBaseSortingOrder 1", "Fridge Top/Point 1/Cheese"},
    {"CameraUnderAThing", [](json& r, const SaveLists& l) { setLink(r, l.object("Main Camera"), l.object(kCheese)); },
     "arrayOfStructure 1", "Main Camera"},
    {"CharacterUnderTheClosedBarItself",
     [](json& r, const SaveLists& l) { setLink(r, l.object(kPapa), l.object("Main Camera/Character Bar")); },
     "arrayOfStructure 1", "Papa"},
    {"ThingInACharactersBones",
     [](json& r, const SaveLists& l) {
         setLink(r, l.object(kCheese), l.object("Main Camera/Character Bar/Point 1/Grandma/Bones/Hips"));
     },
     "arrayOfStructure 1", "Fridge Top/Point 1/Cheese"},
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedPlaces : public EngineFixture {
protected:
    static ProgramRun visit(const fs::path& data, std::vector<std::string> args, const std::string& place = kPlace) {
        std::vector<std::string> all{"--content", kContent,     "--headless", "--scene",
                                     place,       "--data-dir", data.string()};
        all.insert(all.end(), args.begin(), args.end());
        return runProgram(all);
    }
    // A visit that ends 1.25 s in (the restore runs at 1 s), with the place written to `dump`.
    static ProgramRun visitAndLook(const fs::path& data, const fs::path& dump) {
        return visit(data, {"--frames", "75", "--dump", dump.string()});
    }
    // A visit that leaves by the back key after the restore, which saves the place.
    ProgramRun visitAndLeave(const fs::path& data, const std::string& place = kPlace) {
        const fs::path script = tempDir() / "leave.input";
        std::ofstream(script) << "90 key back\n100 end\n";
        return visit(data, {"--replay", script.string()}, place);
    }
    static ProgramRun saveTool(std::vector<std::string> args) {
        args.insert(args.begin(), PLAYHOUSE_SAVE_EXE);
        return runCommand(args);
    }
    static fs::path stateFile(const fs::path& data) { return data / (kPlace + ".dat"); }

    static json objectIn(const json& dump, const std::string& path) {
        for (const json& o : dump["objects"])
            if (o["path"] == path) return o;
        ADD_FAILURE() << "no " << path << " in the dump";
        return json::object();
    }
};

class DamagedValues : public DamagedPlaces, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedValues, StartThePlaceInViewWithOneLineAndTheNextSaveIsSound) {
    const Damage& d = GetParam();
    const SaveLists lists = SaveLists::of(kPlace);

    // The kitchen as a first visit leaves it, and how it looks when restored from that file.
    const fs::path good = tempDir() / "good";
    ASSERT_EQ(visitAndLeave(good).exitCode, 0);
    const ProgramRun soundVisit = visitAndLook(good, tempDir() / "good.json");
    ASSERT_EQ(soundVisit.exitCode, 0) << soundVisit.output;
    ASSERT_EQ(soundVisit.output, "") << "a sound file restores without a word";
    const json designed = json::parse(readText(tempDir() / "good.json"));
    ProgramRun goodRecord = saveTool({"dump", stateFile(good).string()});
    ASSERT_EQ(goodRecord.exitCode, 0) << goodRecord.output;

    // The damaged copy, written by the tool.
    json record = json::parse(goodRecord.output);
    d.apply(record, lists);
    const fs::path data = tempDir() / "damaged";
    fs::create_directories(data);
    std::ofstream(tempDir() / "damaged.json") << record.dump();
    ProgramRun written = saveTool({"write", (tempDir() / "damaged.json").string(), stateFile(data).string()});
    ASSERT_EQ(written.exitCode, 0) << written.output;

    const ProgramRun damagedVisit = visitAndLook(data, tempDir() / "seen.json");
    ASSERT_EQ(damagedVisit.exitCode, 0) << damagedVisit.output;
    EXPECT_EQ(std::count(damagedVisit.output.begin(), damagedVisit.output.end(), '\n'), 1) << damagedVisit.output;
    EXPECT_NE(damagedVisit.output.find(
                  "State file " + stateFile(data).string() +
                  " holds values the place cannot show, replaced by the designed ones: " + d.replaced + "\n"),
              std::string::npos)
        << damagedVisit.output;

    // In view, as designed.
    const json seen = json::parse(readText(tempDir() / "seen.json"));
    EXPECT_EQ(seen["camera"], designed["camera"]);
    const json camera = objectIn(seen, "Main Camera");
    EXPECT_EQ(camera["parent"], nullptr);
    const json& pan = camera["components"][1]["fields"];
    EXPECT_GE(camera["position"][0].get<float>(), pan["minimum_CameraX"].get<float>());
    EXPECT_LE(camera["position"][0].get<float>(), pan["maximum_CameraX"].get<float>());
    const json thing = objectIn(seen, d.object), designedThing = objectIn(designed, d.object);
    for (const char* key : {"parent", "position", "localScale", "activeInHierarchy", "renderers"})
        EXPECT_EQ(thing[key], designedThing[key]) << d.object << " " << key;

    // The next save writes what the sound file's next save writes, and the visit after it says nothing.
    ASSERT_EQ(visitAndLeave(data).exitCode, 0);
    ASSERT_EQ(visitAndLeave(good).exitCode, 0);
    ProgramRun saved = saveTool({"dump", stateFile(data).string()});
    ProgramRun soundSaved = saveTool({"dump", stateFile(good).string()});
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    EXPECT_EQ(json::parse(saved.output), json::parse(soundSaved.output));
    const ProgramRun nextVisit = visitAndLook(data, tempDir() / "next.json");
    EXPECT_EQ(nextVisit.output, "");
}

// A camera saved on a wider window than this one's is still over the place: it is brought to the
// nearest end of the pan, which is no damage and needs no word.
TEST_F(DamagedPlaces, ACameraSavedOnAnotherWindowShapeComesBackAtTheEndOfThePanWithoutAWord) {
    const fs::path data = tempDir() / "data";
    ASSERT_EQ(visitAndLeave(data).exitCode, 0);
    ASSERT_EQ(visitAndLook(data, tempDir() / "seen.json").exitCode, 0);
    const json pan = objectIn(json::parse(readText(tempDir() / "seen.json")), "Main Camera")["components"][1]["fields"];
    const float end = pan["maximum_CameraX"].get<float>();
    json saved = json::parse(saveTool({"dump", stateFile(data).string()}).output);
    saved["CameraX"] = end + 2;  // within the background, which reaches a half view beyond the end
    std::ofstream(tempDir() / "wide.json") << saved.dump();
    ASSERT_EQ(saveTool({"write", (tempDir() / "wide.json").string(), stateFile(data).string()}).exitCode, 0);
    const ProgramRun visit = visitAndLook(data, tempDir() / "wide-seen.json");
    EXPECT_EQ(visit.output, "");
    const json camera = objectIn(json::parse(readText(tempDir() / "wide-seen.json")), "Main Camera");
    EXPECT_FLOAT_EQ(camera["position"][0].get<float>(), end);
}

// Every place that keeps its state starts sound from a file with a damaged camera, a thing at
// scale 0, one far away and the camera hung under a thing, and its next save is sound.
TEST_F(DamagedPlaces, EveryPlaceThatRemembersStartsSoundAndSavesSoundValues) {
    for (const std::string place :
         {"Kitchen Interior", "Bedroom Interior", "Market", "Playground", "Dragon Cave", "Lion Cave"}) {
        SCOPED_TRACE(place);
        const SaveLists lists = SaveLists::of(place);
        ASSERT_GE(lists.things.size(), 2u);
        const fs::path data = tempDir() / place;
        const fs::path file = data / (place + ".dat");
        ASSERT_EQ(visitAndLeave(data, place).exitCode, 0);
        ProgramRun record = saveTool({"dump", file.string()});
        ASSERT_EQ(record.exitCode, 0) << record.output;
        json damaged = json::parse(record.output);
        damaged["CameraX"] = -3.4e38;
        damaged["arrayOfLocalScaleX"][0] = 0.0;
        damaged["arrayOfPositionsX"][1] = 1e7;
        setLink(damaged, lists.object("Main Camera"), lists.object(lists.things[0]));
        std::ofstream(tempDir() / "damaged.json") << damaged.dump();
        ASSERT_EQ(saveTool({"write", (tempDir() / "damaged.json").string(), file.string()}).exitCode, 0);
        EXPECT_EQ(visitAndLeave(data, place).output,
                  "warning: State file " + file.string() +
                      " holds values the place cannot show, replaced by the designed ones: "
                      "arrayOfPositionsX 1, arrayOfLocalScaleX 1, arrayOfStructure 1, CameraX 1\n");
        EXPECT_EQ(visitAndLeave(data, place).output, "") << "the file its leaving wrote is sound";
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchen, DamagedValues, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playhouse::testing
