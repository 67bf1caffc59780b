// Renderers as scene content: every field set from a scene file through reflection, written
// back by the registry, and the colour tween.

#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/render/Bone2D.h"
#include "engine/render/FadeOverlay.h"
#include "engine/render/IkCCD2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/RenderTweens.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::Json;

// Fixture for scene text tests: load() builds the scene and fieldsOf() reads a component back as
// JSON. A test can so compare what the registry writes with what the scene text said.
class SceneFields : public RenderFixture {
protected:
    // Takes just the JSON array of objects and wraps it into a whole scene. The drawing set-up
    // runs again after the load, whatever its result, so that target, screen size and `camera`
    // belong to the engine the test goes on with. The result is handed back instead of asserted,
    // because one test loads bad content on purpose.
    bool load(const std::string& objects) {
        bool ok = loadSceneText(R"({"scene": "Fields", "objects": )" + objects + "}");
        setUpDrawing();
        return ok;
    }
    // Asks each field in the component's class info to write itself, and keys the result by field
    // name. Fields the scene text left out are written too, with the value they hold.
    static Json fieldsOf(const engine::Component& c) {
        Json out = Json::object();
        // Fields that refer to scene objects are written through this callback as hierarchy paths,
        // such as "Shoulder/Hand"; a null reference becomes an empty string.
        engine::DumpContext ctx{[](const engine::SceneObject* o) { return o ? o->path() : std::string(); }};
        for (const auto* f : c.classInfo()->allFields()) out[f->name] = f->write(c, ctx);
        return out;
    }
};

TEST_F(SceneFields, SpriteRendererFieldsReadAndWriteBack) {
    ASSERT_TRUE(load(R"([{"name": "Panel", "components": [{"class": "SpriteRenderer", "sprite": "art/panel.svg",
        "sortingLayerName": "Drag", "sortingOrder": 12, "color": [1, 0.5, 0, 0.25], "flipX": true,
        "drawMode": "Sliced", "size": [3, 1.5]}]}])"));
    auto* r = engine().find("Panel")->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->className(), "SpriteRenderer");
    Json fields = fieldsOf(*r);
    EXPECT_EQ(fields["sprite"], "art/panel.svg");
    EXPECT_EQ(fields["sortingLayerName"], "Drag");
    EXPECT_EQ(fields["sortingOrder"], 12);
    // 0.5 and 0.25 are exact in binary, so they survive the way through float and can be compared
    // without a tolerance. A value like 0.1 could come back slightly different.
    EXPECT_EQ(fields["color"], Json::parse("[1, 0.5, 0, 0.25]"));
    EXPECT_EQ(fields["flipX"], true);
    // Not set in the scene text, so this is the default.
    EXPECT_EQ(fields["flipY"], false);
    EXPECT_EQ(fields["drawMode"], "Sliced");
    EXPECT_EQ(fields["size"], Json::parse("[3, 1.5]"));
}

TEST_F(SceneFields, EveryRendererClassAndTheSkeletonAreRegistered) {
    // The text mixes the accepted spellings on purpose: points with two or three numbers, and
    // colours as a hex string or as three numbers. Bones and the solver's target are named by
    // object path.
    ASSERT_TRUE(load(R"([
        {"name": "Shoulder", "components": [{"class": "Bone2D", "length": 0.5}],
         "children": [{"name": "Hand", "position": [0.5, 0], "components": [{"class": "Bone2D", "length": 0.4}]}]},
        {"name": "Goal", "components": [{"class": "IkCCD2D", "target": "Shoulder/Hand", "numBones": 2, "iterations": 20, "damping": 0.5}]},
        {"name": "Arm", "components": [{"class": "MeshSprite", "sprite": "art/arm.svg", "bones": ["Shoulder", "Shoulder/Hand"],
                                        "sortingLayerName": "Character_Layer", "sortingOrder": 4, "meshColumns": 6, "meshRows": 2}]},
        {"name": "Thread", "components": [{"class": "LineRenderer", "positions": [[0, 0], [1, 1, 0]], "startWidth": 0.3,
                                           "endWidth": 0.1, "startColor": "#ff0000", "endColor": [0, 0, 1], "useWorldSpace": false,
                                           "material": "art/halves.svg"}]},
        {"name": "Fade", "components": [{"class": "FadeOverlay", "texture": "art/white_square.svg", "alpha": 0.25, "depth": -1000}]}
    ])"));
    auto* ik = engine().find("Goal")->getComponent<engine::IkCCD2D>();
    ASSERT_NE(ik, nullptr);
    // The scene names an object, but the field holds a component: the path resolves to the Bone2D
    // on that object, and is written back as the object's path.
    EXPECT_EQ(ik->target.get(), engine().find("Shoulder/Hand")->getComponent<engine::Bone2D>());
    EXPECT_EQ(fieldsOf(*ik)["target"], "Shoulder/Hand");
    EXPECT_EQ(ik->iterations, 20);

    auto* arm = engine().find("Arm")->getComponent<engine::MeshSprite>();
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(fieldsOf(*arm)["bones"], Json::parse(R"(["Shoulder", "Shoulder/Hand"])"));
    // 6 columns and 2 rows of cells have (6 + 1) × (2 + 1) = 21 corner points, so the count shows
    // that both mesh fields and the bones took effect. Without bones the mesh would be a quad of 4
    // points.
    EXPECT_EQ(arm->worldVertices().size(), 7u * 3u);
    EXPECT_EQ(arm->sortingLayerName, "Character_Layer");

    auto* line = engine().find("Thread")->getComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), 2);
    // The hex form "#ff0000" carries no alpha and reads as opaque.
    EXPECT_EQ(line->startColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(fieldsOf(*line)["material"], "art/halves.svg");

    auto* fade = engine().find("Fade")->getComponent<engine::FadeOverlay>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->depth, -1000);
    EXPECT_EQ(fieldsOf(*fade)["alpha"], 0.25);
}

TEST_F(SceneFields, BadValuesAreContentErrorsNamingThePlace) {
    // The result is not asserted, as the test is about what remains after bad values: the
    // component must still exist, with each bad field at its fallback and a log entry that names
    // the file or field.
    load(R"([{"name": "Cup", "components": [{"class": "SpriteRenderer", "sprite": "art/missing.svg", "drawMode": "Tiled",
        "sortingOrder": "high"}]}])");
    auto* r = engine().find("Cup")->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->sprite);
    EXPECT_EQ(r->drawMode, engine::SpriteDrawMode::Simple);
    EXPECT_EQ(r->sortingOrder, 0);
    EXPECT_TRUE(logContains("art/missing.svg"));
    EXPECT_TRUE(logContains("drawMode"));
    EXPECT_TRUE(logContains("sortingOrder"));
    step();  // a renderer without a sprite draws nothing and is never visible
    EXPECT_FALSE(r->isVisible());
}

TEST_F(SceneFields, ColourTweenEndsExactlyOnTime) {
    auto& r = spriteAt("Cup", "white_square.svg", {0, 0, 0});
    // A step is 1/60 s, so 0.25 s takes 15 steps: after 14 (about 0.233 s) the colour must still
    // be on its way, and the next step must finish it.
    engine::tweenColor(r, {1, 0, 0, 0.5f}, 0.25f);
    step(14);
    EXPECT_NE(r.color, (engine::Color{1, 0, 0, 0.5f}));
    step();
    // Compared exactly, since the last step has to set the end colour itself and not a value close
    // to it.
    EXPECT_EQ(r.color, (engine::Color{1, 0, 0, 0.5f}));
    // White tinted red at alpha 0.5 over the black background gives 0.5 red. The wider tolerance
    // allows for rounding to 8-bit channels.
    EXPECT_TRUE(colorNear(pixelAtWorld(0, 0), {0.5f, 0, 0, 1}, 0.02f));

    // Starts from the alpha of 0.5 left by the first tween and takes 30 steps; red, green and blue
    // must stay as they were.
    engine::tweenAlpha(r, 0, 0.5f);
    step(30);
    EXPECT_EQ(r.color, (engine::Color{1, 0, 0, 0}));
}

}  // namespace
}  // namespace playhouse::testing
