// Scene files and templates: building, references, errors named with their place, copies.

#include "engine/core/Reflection.h"
#include "engine/core/SceneFile.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

// Scene text writes these by name; the EnumNames specialization below supplies the names.
enum class Mood { Calm, Happy };

// One field of every kind the scene loader reads.
class FieldZoo : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    engine::Vec3 offset;
    engine::Quat turn;
    engine::Color tint;
    Mood mood = Mood::Calm;
    engine::LayerMask mask;
    // Written in scene text as an object path such as "Zoo/Kid".
    engine::Ref<engine::SceneObject> target;
    // Used for a reference that stays inside a template, to see that each copy points to its own
    // child.
    engine::Ref<engine::SceneObject> self;
    // Also written as an object path, but the object found must carry a Recorder; otherwise the
    // loader reports an error.
    engine::Ref<Recorder> recorder;
    // Holds the path of a template file, not an object in the scene.
    engine::TemplateRef spawn;
    std::vector<engine::Ref<engine::SceneObject>> points;
    std::vector<float> weights;
    std::vector<bool> switches;

    // The names given here are the keys in scene text and also appear in error messages, as in
    // "FieldZoo.count". A key that is not listed is reported as an unknown field.
    static void reflect(engine::ClassBuilder<FieldZoo>& c) {
        c.field("flag", &FieldZoo::flag)
            .field("count", &FieldZoo::count)
            .field("speed", &FieldZoo::speed)
            .field("label", &FieldZoo::label)
            .field("offset", &FieldZoo::offset)
            .field("turn", &FieldZoo::turn)
            .field("tint", &FieldZoo::tint)
            .field("mood", &FieldZoo::mood)
            .field("mask", &FieldZoo::mask)
            .field("target", &FieldZoo::target)
            .field("self", &FieldZoo::self)
            .field("recorder", &FieldZoo::recorder)
            .field("spawn", &FieldZoo::spawn)
            .field("points", &FieldZoo::points)
            .field("weights", &FieldZoo::weights)
            .field("switches", &FieldZoo::switches);
    }
};
PLAYHOUSE_REGISTER_COMPONENT(FieldZoo)

}  // namespace playhouse::testing

// Ties each Mood value to its text. The loader looks names up here and lists them when a value
// fits none: "expected one of Calm, Happy".
template <>
struct engine::EnumNames<playhouse::testing::Mood> {
    static constexpr std::array values{std::pair{playhouse::testing::Mood::Calm, "Calm"},
                                       std::pair{playhouse::testing::Mood::Happy, "Happy"}};
};

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;

class SceneFiles : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Scene names and template paths such as "templates/cup.json" are looked up below this
        // folder.
        useContentDir(fs::path(PLAYHOUSE_SOURCE_DIR) / "tests/engine/core/content");
    }
};

TEST_F(SceneFiles, EveryFieldKindIsRead) {
    // "target" names a child that is built later and is inactive, and "switches" mixes a number
    // with booleans, so the text also covers the looser forms that the loader accepts.
    ASSERT_TRUE(loadSceneText(R"({"scene": "Zoo", "objects": [
      {"name": "Rec", "components": [{"class": "Recorder", "label": "r"}]},
      {"name": "Zoo", "layer": "InteractableObject", "tag": "Ground", "rotation": 90, "scale": [2, 3],
       "components": [{"class": "FieldZoo", "flag": true, "count": 4, "speed": 1.5, "label": "hi",
         "offset": [1, 2], "turn": [0, 0, 45], "tint": "#ff000080", "mood": "Happy",
         "mask": ["Default", "InteractableObject"], "target": "Zoo/Kid", "recorder": "Rec",
         "spawn": "templates/cup.json", "points": ["Zoo/Kid", "Rec"], "weights": [0.5, 2],
         "switches": [true, false, 1]}],
       "children": [{"name": "Kid", "active": false}]}]})"));
    engine::SceneObject* zoo = engine().find("Zoo");
    ASSERT_NE(zoo, nullptr);
    auto* z = zoo->getComponent<FieldZoo>();
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->flag);
    EXPECT_EQ(z->count, 4);
    EXPECT_FLOAT_EQ(z->speed, 1.5f);
    EXPECT_EQ(z->label, "hi");
    // A vector of two numbers gets z = 0.
    EXPECT_EQ(z->offset, engine::Vec3(1, 2, 0));
    // Three numbers for a rotation are Euler angles in degrees. They come back through a
    // quaternion, hence the tolerance.
    EXPECT_NEAR(z->turn.eulerAngles().z, 45, 1e-3);
    // The last two hex digits are alpha: 0x80 is 128, so 128 / 255.
    EXPECT_NEAR(z->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(z->tint.r, 1.0f);
    EXPECT_EQ(z->mood, Mood::Happy);
    // A mask has one bit for each named layer: Default is bit 0 and InteractableObject bit 8.
    EXPECT_EQ(static_cast<uint32_t>(z->mask), (1u << 0) | (1u << 8));
    ASSERT_TRUE(z->target);
    EXPECT_EQ(z->target->name(), "Kid") << "references reach inactive objects";
    ASSERT_TRUE(z->recorder);
    // The scene gave only the path "Rec"; the loader went on to find the Recorder on that object.
    EXPECT_EQ(z->recorder->label, "r");
    EXPECT_EQ(z->spawn.path, "templates/cup.json");
    ASSERT_EQ(z->points.size(), 2u);
    EXPECT_EQ(z->points[1]->name(), "Rec");
    EXPECT_EQ(z->weights, (std::vector<float>{0.5f, 2}));
    // The last entry was written as 1 and reads as true.
    EXPECT_EQ(z->switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(zoo->layer(), engine::Layers::kInteractableObject);
    EXPECT_EQ(zoo->tag(), "Ground");
    // A scale of two numbers gets z = 1, unlike an offset, where the missing z is 0.
    EXPECT_EQ(zoo->localScale(), engine::Vec3(2, 3, 1));
    // A single number turns the object about the z axis.
    EXPECT_NEAR(zoo->localEulerAngles().z, 90, 1e-3);
    // A correct file must leave no message at all, so a value that was read but complained about
    // would fail here.
    EXPECT_TRUE(engine::Log::captured().empty()) << logText();
}

TEST_F(SceneFiles, ErrorsNameTheFileTheObjectPathAndTheField) {
    // One object's JSON, placed in an otherwise correct scene, and a piece of the message it must
    // cause.
    struct Case {
        const char* object;
        const char* expected;
    };
    // Most messages give the file, the object's path and then the field, as in "bad.json: A/B:
    // FieldZoo.count". The path includes the parents, so a mistake in a nested object can be
    // found.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"class": "Nope"}]})", "bad.json: A: unknown component class \"Nope\""},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"class": "FieldZoo", "count": "x"}]}]})",
         "bad.json: A/B: FieldZoo.count: expected a whole number, found \"x\""},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "colour": 1}]})",
         "bad.json: A: FieldZoo.colour: unknown field"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "target": "Missing/Thing"}]})",
         "bad.json: A: FieldZoo.target: no object at \"Missing/Thing\""},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "recorder": "A"}]})",
         "bad.json: A: FieldZoo.recorder: the object \"A\" has no component of the needed type"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "mood": "Grumpy"}]})",
         "bad.json: A: FieldZoo.mood: expected one of Calm, Happy, found \"Grumpy\""},
        {R"({"name": "A", "position": "left"})", "bad.json: A: position: expected [x, y] or [x, y, z]"},
        {R"({"name": "A", "layer": "Lava"})", "bad.json: A: layer: unknown physics layer \"Lava\""},
        {R"({"name": "A", "template": "templates/none.json"})", "bad.json: A: template: cannot use the template"},
        {R"({"name": "A", "template": "templates/loop.json"})", "templates nest too deeply"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "spawn": "templates/gone.json"}]})",
         "bad.json: A: FieldZoo.spawn: no template file \"templates/gone.json\""},
        {R"({"name": "A", "colour": 3})", "bad.json: A: colour: unknown object value"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a message from an earlier case cannot satisfy this one.
        engine::Log::clearCaptured();
        std::string text = std::string(R"({"scene": "Bad", "objects": [)") + c.object + "]}";
        loadSceneText(text, "bad.json");
        EXPECT_TRUE(logContains(c.expected)) << "for " << c.object << "\nlog:\n" << logText();
        // An error costs the faulty value or component, not the object that holds it.
        EXPECT_NE(engine().find("A"), nullptr) << "the object is still built: " << c.object;
    }
}

TEST_F(SceneFiles, ValuesOfTheWrongKindAreErrorsNotCrashes) {
    struct Case {
        const char* object;
        const char* expected;
    };
    // The object with a number for a name cannot be named in its own message, so its place is
    // "(top level)". The count 1e20 is a whole number but does not fit an int. List positions
    // count from zero, so the wrong second switch is "switches[1]".
    const Case cases[] = {
        {R"({"name": 7})", "bad.json: (top level): name: expected a name, found 7"},
        {R"({"name": "A", "components": [5]})", "bad.json: A: components: a component needs a \"class\" name"},
        {R"({"name": "A", "template": "templates/cup.json", "components": [5, {"class": 3}]})",
         "bad.json: A: components: a component needs a \"class\" name"},
        {R"({"name": "A", "template": "templates/cup.json", "children": [{"name": 4}]})",
         "bad.json: A: name: expected a name"},
        {R"({"name": "A", "rotation": {"x": "a", "y": 0, "z": 0, "w": 1}})", "bad.json: A: rotation: expected degrees"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "count": 1e20}]})",
         "bad.json: A: FieldZoo.count: expected a whole number"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "switches": [true, "no"]}]})",
         "bad.json: A: FieldZoo.switches[1]: expected true or false"},
    };
    for (const Case& c : cases) {
        engine::Log::clearCaptured();
        // The return value is not looked at; what matters is that the load comes back and logs the
        // expected message.
        loadSceneText(std::string(R"({"scene": "Bad", "objects": [)") + c.object + "]}", "bad.json");
        EXPECT_TRUE(logContains(c.expected)) << "for " << c.object << "\nlog:\n" << logText();
    }
}

TEST_F(SceneFiles, ValuesBeyondTheLimitsAreContentErrorsAndKeepTheDefault) {
    std::string longList = "[0";
    // The leading 0 and 10000 more entries make 10001, one over the limit.
    for (int i = 0; i < 10000; ++i) longList += ",1";
    longList += "]";
    struct Case {
        // A std::string here, since one case is put together at run time from longList.
        std::string object;
        const char* expected;
    };
    // Each case breaks one limit: the size of a number, a list's length, a path that leaves the
    // content folder, or an object's scale or position. Paths are tried as absolute ones and with
    // ".." behind both kinds of slash. A quaternion of four zeros describes no rotation, so it is
    // refused like a value of the wrong kind.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"class": "FieldZoo", "speed": 2e9}]})",
         "bad.json: A: FieldZoo.speed: expected a number within ±1e9, found 2000000000.0"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "offset": [1, 1e38]}]})",
         "bad.json: A: FieldZoo.offset: expected [x, y] or [x, y, z] within ±1e9"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "tint": [1, 1, 1, -1e20]}]})",
         "bad.json: A: FieldZoo.tint: expected [r, g, b, a] or \"#rrggbb\""},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "weights": )" + longList + "}]}",
         "bad.json: A: FieldZoo.weights: a list of 10001 entries; at most 10000 are read"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "spawn": "/etc/passwd"}]})",
         "bad.json: A: FieldZoo.spawn: the content path \"/etc/passwd\" must stay inside the content folder"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "spawn": "templates\\..\\..\\x.json"}]})",
         "must stay inside the content folder"},
        {R"({"name": "A", "components": [{"class": "FieldZoo", "spawn": "templates/../../x.json"}]})",
         "bad.json: A: FieldZoo.spawn: the content path \"templates/../../x.json\" must stay inside"},
        {R"({"name": "A", "rotation": {"x": 0, "y": 0, "z": 0, "w": 0}})", "bad.json: A: rotation: expected degrees"},
        {R"({"name": "A", "scale": 20000})", "bad.json: A: scale: each factor must lie within ±10000"},
        {R"({"name": "A", "position": [0, -200000]})", "bad.json: A: position: each coordinate must lie within ±100000"},
    };
    for (const Case& c : cases) {
        engine::Log::clearCaptured();
        // The load itself must succeed, because a value out of range is an error in the content
        // and not a broken file.
        ASSERT_TRUE(loadSceneText(R"({"scene": "Bad", "objects": [)" + c.object + "]}", "bad.json"));
        // Cut to 120 characters, since the case with the long list would print over 20000.
        EXPECT_TRUE(logContains(c.expected)) << "for " << c.object.substr(0, 120) << "\nlog:\n" << logText();
        engine::SceneObject* a = engine().find("A");
        ASSERT_NE(a, nullptr);
        // Checked in every case, including those where another field was at fault: a refused scale
        // or position must leave 1 and 0, not a clamped value.
        EXPECT_EQ(a->localScale(), engine::Vec3(1, 1, 1));
        EXPECT_EQ(a->localPosition(), engine::Vec3(0, 0, 0));
        // The cases about rotation, scale and position have no FieldZoo, so its defaults are
        // checked only where there is one.
        if (auto* z = a->getComponent<FieldZoo>()) {
            EXPECT_EQ(z->speed, 0.0f);
            EXPECT_EQ(z->offset, engine::Vec3());
            // A list that is too long is dropped whole; its first 10000 entries are not kept.
            EXPECT_TRUE(z->weights.empty());
            EXPECT_TRUE(z->spawn.empty());
        }
    }
}

TEST_F(SceneFiles, FilesBeyondTheLimitsAreRefusedWithoutCrashing) {
    struct Case {
        std::string text;
        const char* expected;
        // False when the whole file is refused, true when only the offending part is left out.
        bool loads;
    };
    // 5000 nested lists go past the limit of 4096 levels. Nesting this deep is refused as a whole,
    // before any object is built.
    std::string deep = R"({"scene": "Deep", "objects": [)" + std::string(5000, '[') + std::string(5000, ']') + "]}";
    // 1e999 is beyond the range of a double. Object B has an ordinary position, to show that the
    // rest of the file still loads.
    std::string overflowing = R"({"scene": "Big", "objects": [{"name": "A", "position": [1e999, -1e999]},
                                                               {"name": "B", "position": [1, 2]}]})";
    std::string manyObjects = R"({"scene": "Many", "objects": [{"name": "A"})";
    // With A this makes 10002 objects. A and the first 9999 Bs fill the limit of 10000, so the
    // last two are left out, with one message for both.
    for (int i = 0; i < 10001; ++i) manyObjects += R"(,{"name": "B"})";
    manyObjects += "]}";
    const Case cases[] = {
        {deep, "deep.json: lists and objects nest deeper than 4096 levels; the file is not read", false},
        {overflowing, "big.json: line 1: the number 1e999 is too large for any value", true},
        {overflowing, "big.json: A: position: expected [x, y] or [x, y, z] within ±1e9", true},
        {manyObjects, "many.json: B: more than 10000 objects in one file; this one and the rest are left out", true},
    };
    for (const Case& c : cases) {
        engine::Log::clearCaptured();
        // Takes the file name from the scene's own name. The text before it, {"scene": ", is 11
        // characters long, so the four from there on are "Deep", "Many" or, for the shorter name,
        // "Big" and its closing quote.
        std::string source = c.text.substr(11, 4);
        // tolower needs a value in the range of unsigned char, which a plain char may not have.
        for (char& ch : source) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Drops the quote left after "Big", which gives "big.json".
        if (source.back() == '"') source.pop_back();
        EXPECT_EQ(loadSceneText(c.text, source + ".json"), c.loads) << c.expected;
        // The log is cut to 2000 characters to keep a failure readable.
        EXPECT_TRUE(logContains(c.expected)) << c.expected << "\nlog:\n" << logText().substr(0, 2000);
    }
    // Loaded again because the last case has replaced the scene that held this B.
    ASSERT_TRUE(loadSceneText(overflowing, "big.json"));
    EXPECT_EQ(engine().find("B")->localPosition(), engine::Vec3(1, 2, 0)) << "the rest of a file with a huge number loads";
}

TEST_F(SceneFiles, NotAScene) {
    // Three ways to fail follow: text that is not JSON, JSON without a scene name, and a scene
    // name that leads to no scene. Each gives false and does not end the program.
    EXPECT_FALSE(loadSceneText("{ broken", "broken.json"));
    EXPECT_TRUE(logContains("broken.json: not valid JSON"));
    EXPECT_FALSE(loadSceneText(R"({"objects": []})", "nameless.json"));
    EXPECT_TRUE(logContains("nameless.json: a scene file needs a \"scene\" name"));
    // A scene name is not a free path, so one that climbs out with ".." must not load.
    EXPECT_FALSE(engine().loadSceneNow("../etc/passwd"));
    EXPECT_FALSE(engine().loadSceneNow("Nowhere"));
    EXPECT_TRUE(logContains("the scene \"Nowhere\" does not exist"));
}

TEST_F(SceneFiles, SceneByNameWithTemplatesMergedAndReferencesResolved) {
    ASSERT_TRUE(engine().loadSceneNow("Kitchen"));
    EXPECT_EQ(engine().activeSceneName(), "Kitchen");
    engine::SceneObject* cup = engine().find("Blue Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->tag(), "Cup") << "from the template";
    EXPECT_EQ(cup->localPosition(), engine::Vec3(-1, 0, 0)) << "the scene overrides";
    auto* z = cup->getComponent<FieldZoo>();
    ASSERT_NE(z, nullptr);
    // The count is read from the finished cup, after template and scene values have been put
    // together.
    EXPECT_EQ(z->count, 7);
    ASSERT_TRUE(z->target);
    // The path starts at another top-level object, so this reference leaves the cup.
    EXPECT_EQ(z->target->path(), "Shelf/Point 2");
    ASSERT_TRUE(z->self);
    EXPECT_EQ(z->self->path(), "Blue Cup/Handle") << "template-internal paths land in the copy";
    // Merging must leave one FieldZoo on the cup, not one from the template and another from the
    // scene.
    EXPECT_EQ(cup->getComponents<FieldZoo>().size(), 1u);
}

// Covers both sources for instantiate: a template file given by path, and an object that is
// already in the scene.
TEST_F(SceneFiles, TemplatesAndLiveObjectsAreCopiedAtRunTime) {
    ASSERT_TRUE(engine().loadSceneNow("Kitchen"));
    engine::SceneObject* shelf = engine().find("Shelf");
    // The arguments after the path are position, rotation and parent.
    engine::SceneObject* copy = engine().instantiate("templates/cup.json", {5, 5, 0}, engine::Quat::identity(), shelf);
    ASSERT_NE(copy, nullptr);
    // Copies get "(Clone)" after their name, so a lookup by the original name does not match them.
    EXPECT_EQ(copy->name(), "Cup(Clone)");
    EXPECT_EQ(copy->parent(), shelf);
    EXPECT_NEAR(copy->worldPosition().x, 5, 1e-5);
    auto* z = copy->getComponent<FieldZoo>();
    ASSERT_TRUE(z->self);
    // The template's path to its own child leads to the child of this copy, not to the one under
    // "Blue Cup".
    EXPECT_EQ(z->self->parent(), copy);

    engine::SceneObject* original = engine().find("Blue Cup");
    engine::SceneObject* twin = engine().instantiate(*original);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->name(), "Blue Cup(Clone)");
    auto* tz = twin->getComponent<FieldZoo>();
    EXPECT_EQ(tz->count, 7);
    EXPECT_EQ(tz->self->parent(), twin) << "references inside the original point into the copy";
    // Compared by address: the twin shares the original's target, because that object was not part
    // of what was copied.
    EXPECT_EQ(tz->target.get(), engine().find("Shelf/Point 2")) << "references outside stay";
}

TEST_F(SceneFiles, BackgroundLoadReplacesTheSceneAfterAFewFrames) {
    ASSERT_TRUE(engine().loadSceneNow("Kitchen"));
    // Returns at once with an operation to watch; the load moves on with the frames stepped below.
    auto op = engine().loadSceneAsync("Garden");
    EXPECT_FALSE(op->isDone());
    step();
    EXPECT_EQ(engine().activeSceneName(), "Kitchen") << "the old scene runs on while the file is read";
    // Some progress must show after one frame, before the load is done.
    EXPECT_GT(op->progress(), 0.0f);
    // The second frame puts the new scene in place, and done, full progress and the new scene name
    // all show together.
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_EQ(engine().activeSceneName(), "Garden");
    // The old scene's objects are gone, not kept beside the new ones.
    EXPECT_EQ(engine().find("Shelf"), nullptr);
    EXPECT_NE(engine().find("Tree"), nullptr);
    EXPECT_EQ(engine().referenceResolution(), engine::Vec2(1024, 1368));

    // A second background load before the first is in place: the first ends, failed, and only the second happens.
    auto first = engine().loadSceneAsync("Kitchen");
    // The first operation ends inside this call, before any frame is stepped.
    auto second = engine().loadSceneAsync("Garden");
    EXPECT_TRUE(first->isDone());
    // A load that was given up counts as done and failed at once, so code that waits for isDone()
    // must also ask failed() before it relies on the scene.
    EXPECT_TRUE(first->failed());
    EXPECT_TRUE(logContains("the background load of \"Kitchen\" gives way to \"Garden\""));
    // The same two frames as a load on its own; the one that was given up adds no delay.
    step(2);
    EXPECT_TRUE(second->isDone());
    EXPECT_FALSE(second->failed());
    EXPECT_EQ(engine().find("Shelf"), nullptr) << "the kitchen was never built";
}

TEST_F(SceneFiles, LoadSceneReplacesAtTheEndOfTheFrame) {
    ASSERT_TRUE(engine().loadSceneNow("Kitchen"));
    // Unlike loadSceneNow, this only asks for the change. The old scene stays active until the
    // frame ends, so code that runs in the meantime still finds its objects.
    engine().loadScene("Garden");
    EXPECT_EQ(engine().activeSceneName(), "Kitchen");
    step();
    EXPECT_EQ(engine().activeSceneName(), "Garden");
}

TEST_F(SceneFiles, AnObjectWrittenAsJsonReadsBackTheSame) {
    ASSERT_TRUE(engine().loadSceneNow("Kitchen"));
    engine::SceneObject* cup = engine().find("Blue Cup");
    engine::DumpContext ctx;
    // Decides how references are written. The full path is the form that scene files use, so the
    // target comes out as "Shelf/Point 2".
    ctx.pathOf = [](const engine::SceneObject* o) { return o->path(); };
    nlohmann::json j = engine::SceneBuilder::toJson(*cup, ctx);
    EXPECT_EQ(j["name"], "Blue Cup");
    EXPECT_EQ(j["components"][0]["class"], "FieldZoo");
    EXPECT_EQ(j["components"][0]["target"], "Shelf/Point 2");
    EXPECT_EQ(j["components"][0]["count"], 7);
    // Children are written inside their parent's JSON, in the same nesting as in a scene file.
    EXPECT_EQ(j["children"][0]["name"], "Handle");
}

}  // namespace
}  // namespace playhouse::testing
