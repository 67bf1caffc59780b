// Canvases drawn into an offscreen target: what is seen on top is what a press reaches, for
// stacked canvases and for children of scaled elements.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// A 200 x 200 screen drawn into a target of the same size; canvases without a scaler, so one
// canvas unit is one pixel. No camera: only the canvases draw, over black.
class CanvasDrawing : public EngineFixture {
protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        EngineFixture::SetUp();
        engine().screen().width = kSize;
        engine().screen().height = kSize;
        engine().system<engine::DrawingSystem>().setTarget(&target);
    }

    // An overlay canvas holding one `size` square image of `color` ("[r, g, b, 1]") in its middle.
    static std::string canvasJson(const std::string& name, int sortingOrder, const std::string& color,
                                  float size = 100) {
        return R"({"name": ")" + name + R"(", "components": [{"class": "Canvas", "sortingOrder": )" +
               std::to_string(sortingOrder) + R"(}, {"class": "RectTransform"}],
                  "children": [{"name": "Fill", "components": [
                    {"class": "RectTransform", "sizeDelta": [)" +
               std::to_string(size) + ", " + std::to_string(size) + R"(]},
                    {"class": "Image", "color": )" +
               color + "}]}]}";
    }

    engine::Canvas& canvas(const std::string& name) { return *engine().find(name)->getComponent<engine::Canvas>(); }
    engine::Graphic* hitAt(Vec2 p) { return engine().system<engine::EventSystem>().graphicAt(p); }
    engine::Color drawnAt(Vec2 p) { return target.pixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); }

    engine::OffscreenTarget target{kSize, kSize};
};

bool isRed(engine::Color c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; }
bool isBlue(engine::Color c) { return c.b > 0.9f && c.r < 0.1f && c.g < 0.1f; }
bool isBlack(engine::Color c) { return c.r < 0.1f && c.g < 0.1f && c.b < 0.1f; }

TEST_F(CanvasDrawing, APressReachesTheCanvasDrawnOnTop) {
    // "Red" comes first in the hierarchy and is enabled first, "Blue" after it.
    struct Case {
        const char* what;
        int redOrder, blueOrder;
        bool reenableRed;                                  // disabled and enabled again after loading
        std::optional<int> redOrderLater, blueOrderLater;  // set after the canvases are enabled
        bool redOnTop;
    };
    const Case cases[] = {
        {"higher order first in the hierarchy", 1, 0, false, {}, {}, true},
        {"higher order last in the hierarchy", 0, 1, false, {}, {}, false},
        {"equal orders: the one enabled later", 0, 0, false, {}, {}, false},
        {"equal orders: enabled again, so later", 0, 0, true, {}, {}, true},
        {"order raised while enabled", 0, 0, false, 5, {}, true},
        {"order lowered while enabled", 0, 3, false, {}, -1, true},
        {"raised to a tie while enabled: enable order decides", -2, 0, false, 0, {}, false},
    };
    const Vec2 middle{100, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string json = R"({"scene": "Stack", "objects": [)" + canvasJson("Red", c.redOrder, "[1, 0, 0, 1]") + ", " +
                           canvasJson("Blue", c.blueOrder, "[0, 0, 1, 1]") + "]}";
        ASSERT_TRUE(loadSceneText(json)) << logText();
        step();
        if (c.reenableRed) {
            canvas("Red").setEnabled(false);
            canvas("Red").setEnabled(true);
        }
        if (c.redOrderLater) canvas("Red").sortingOrder = *c.redOrderLater;
        if (c.blueOrderLater) canvas("Blue").sortingOrder = *c.blueOrderLater;
        step();

        engine::Color drawn = drawnAt(middle);
        EXPECT_TRUE(c.redOnTop ? isRed(drawn) : isBlue(drawn)) << drawn.r << ", " << drawn.g << ", " << drawn.b;
        engine::Graphic* hit = hitAt(middle);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->sceneObject().parent()->name(), c.redOnTop ? "Red" : "Blue");
    }
}

TEST_F(CanvasDrawing, ACanvasUnderneathStillCatchesPressesWhereNothingCoversIt) {
    // A small canvas on top of a large one: around the small square the large one is both
    // seen and hit; a disabled canvas is neither.
    std::string json = R"({"scene": "Stack", "objects": [)" + canvasJson("Red", 0, "[1, 0, 0, 1]", 160) + ", " +
                       canvasJson("Blue", 0, "[0, 0, 1, 1]", 40) + "]}";
    ASSERT_TRUE(loadSceneText(json)) << logText();
    step();
    EXPECT_TRUE(isBlue(drawnAt({100, 100})));
    EXPECT_EQ(hitAt({100, 100})->sceneObject().parent()->name(), "Blue");
    EXPECT_TRUE(isRed(drawnAt({40, 40})));
    EXPECT_EQ(hitAt({40, 40})->sceneObject().parent()->name(), "Red");

    canvas("Blue").setEnabled(false);
    step();
    EXPECT_TRUE(isRed(drawnAt({100, 100})));
    EXPECT_EQ(hitAt({100, 100})->sceneObject().parent()->name(), "Red");
}

TEST_F(CanvasDrawing, AChildOfAScaledPanelIsDrawnAndHitAtItsScaledPlace) {
    // A 100 x 100 panel at scale 0.5 in the middle; its 40 x 40 child sits 60 units right of
    // the panel's pivot, so 20 x 20 at 30 units: x 120..140 (unscaled it would be 140..180).
    std::string json = R"({"scene": "Popup", "objects": [{"name": "Canvas",
        "components": [{"class": "Canvas"}, {"class": "RectTransform"}],
        "children": [{"name": "Panel", "scale": [0.5, 0.5, 1], "components": [{"class": "RectTransform"}],
          "children": [{"name": "Child", "position": [60, 0, 0], "components": [
            {"class": "RectTransform", "sizeDelta": [40, 40]}, {"class": "Image", "color": [1, 0, 0, 1]}]}]}]}]})";
    ASSERT_TRUE(loadSceneText(json)) << logText();
    step();
    for (Vec2 inside : {Vec2{122, 92}, Vec2{130, 100}, Vec2{138, 108}}) {
        EXPECT_TRUE(isRed(drawnAt(inside))) << inside.x << ", " << inside.y;
        EXPECT_NE(hitAt(inside), nullptr) << inside.x << ", " << inside.y;
    }
    for (Vec2 outside : {Vec2{116, 100}, Vec2{144, 100}, Vec2{160, 100}, Vec2{130, 114}}) {
        EXPECT_TRUE(isBlack(drawnAt(outside))) << outside.x << ", " << outside.y;
        EXPECT_EQ(hitAt(outside), nullptr) << outside.x << ", " << outside.y;
    }
}

TEST_F(CanvasDrawing, TextInAScaledPanelShrinksWithIt) {
    // The same white text at full and at half scale: its letters cover about a quarter of the pixels.
    auto litPixels = [&](float scale) {
        std::string s = std::to_string(scale);
        std::string json = R"({"scene": "Popup", "objects": [{"name": "Canvas",
            "components": [{"class": "Canvas"}, {"class": "RectTransform"}],
            "children": [{"name": "Panel", "scale": [)" +
                           s + ", " + s + R"(, 1], "components": [{"class": "RectTransform"}],
              "children": [{"name": "Label", "components": [{"class": "RectTransform", "sizeDelta": [180, 80]},
                {"class": "Text", "text": "Hello", "fontSize": 30, "color": [1, 1, 1, 1]}]}]}]}]})";
        EXPECT_TRUE(loadSceneText(json)) << logText();
        step();
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(target.readPixels(rgba));
        int lit = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) lit += rgba[i] > 25 || rgba[i + 1] > 25 || rgba[i + 2] > 25;
        return lit;
    };
    const int full = litPixels(1);
    const int half = litPixels(0.5f);
    ASSERT_GT(full, 200) << "the text is drawn";
    EXPECT_GT(half, full / 8);
    EXPECT_LT(half, full * 2 / 5);
    EXPECT_EQ(litPixels(0), 0) << "scaled to nothing, nothing is drawn";
}

}  // namespace
}  // namespace playhouse::testing
