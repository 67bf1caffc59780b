// Pictures without any see-through pixel are copied instead of blended, and a frame whose
// background is such a picture over the whole target is not cleared first: neither may change
// what is seen. Tints that make a picture see-through blend it over what lies below, the
// clear colour included; colours keep their channels whatever the textures' pixel order.

#include <gtest/gtest.h>

#include "engine/render/Draw2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::Color;

// A rectangle of one colour, `size` world units square at 100 pixels a unit.
std::shared_ptr<const engine::Sprite> square(const std::string& fill, float size, const std::string& opacity = "1") {
    int pixels = static_cast<int>(size * 100);
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(pixels) + "' height='" +
                      std::to_string(pixels) + "'><rect width='" + std::to_string(pixels) + "' height='" + std::to_string(pixels) +
                      "' fill='" + fill +
                      "' fill-opacity='" + opacity + "'/></svg>";
    return engine::Sprite::fromSvgText(svg, "square-" + fill);
}

class OpaqueDrawing : public RenderFixture {};

TEST_F(OpaqueDrawing, CopiedPicturesLookAsBlendedOnesDid) {
    const Color orange{1, 0.5f, 0, 1}, background{0, 0, 1, 1};
    auto mix = [](Color top, Color below, float a) {
        return Color{top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
    };
    struct Case {
        const char* what;
        float size, turn, tintAlpha;
        const char* opacity;
        Color tintColour;
        Color middle, corner;
    } cases[] = {
        {"an opaque picture over the whole target", 2.2f, 0, 1, "1", kWhite, orange, orange},
        {"an opaque picture over part of it: the rest is cleared", 1, 0, 1, "1", kWhite, orange, background},
        {"a see-through tint blends over the clear colour", 2.2f, 0, 0.5f, "1", kWhite, mix(orange, background, 0.5f),
         mix(orange, background, 0.5f)},
        {"a turned opaque picture", 1, 30, 1, "1", kWhite, orange, background},
        {"a turned picture with a see-through tint", 3, 30, 0.5f, "1", kWhite, mix(orange, background, 0.5f),
         mix(orange, background, 0.5f)},
        {"a turned picture tinted", 3, 30, 1, "1", {0.5f, 1, 1, 1}, {0.5f, 0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}},
        {"a picture with see-through pixels", 2.2f, 0, 1, "0.5", kWhite, mix(orange, background, 0.5f),
         mix(orange, background, 0.5f)},
        {"a turned picture with see-through pixels", 3, 45, 1, "0.5", kWhite, mix(orange, background, 0.5f),
         mix(orange, background, 0.5f)},
    };
    camera->backgroundColor = background;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::OffscreenTarget fresh(kSize, kSize);  // black, as a new frame's memory may be
        engine().system<engine::DrawingSystem>().setTarget(&fresh);
        auto& o = make(c.what);
        o.setLocalEulerAngles({0, 0, c.turn});
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.sprite = square("#ff8000", c.size, c.opacity);
        r.color = {c.tintColour.r, c.tintColour.g, c.tintColour.b, c.tintAlpha};
        for (int frame = 0; frame < 2; ++frame) {
            step();
            EXPECT_TRUE(colorNear(fresh.pixelAt(kSize / 2, kSize / 2), c.middle, 0.02f)) << "frame " << frame;
            EXPECT_TRUE(colorNear(fresh.pixelAt(2, kSize - 3), c.corner, 0.02f)) << "frame " << frame;
        }
        engine().destroyNow(o);
        engine().system<engine::DrawingSystem>().setTarget(&target);
    }
}

TEST_F(OpaqueDrawing, AMeshsSharedEdgesAreDrawnOnceWhateverItsWinding) {
    // A see-through square of two triangles whose shared diagonal runs through pixel centres:
    // a pixel blended twice there would be darker than the rest.
    const Color background{0, 0, 1, 1};
    auto picture = square("#ff8000", 1, "0.5");
    struct Case {
        const char* what;
        std::vector<int> indices;
    } cases[] = {
        {"one winding", {0, 1, 2, 0, 2, 3}},
        {"both windings", {0, 1, 2, 0, 3, 2}},
        {"the other diagonal", {0, 1, 3, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::OffscreenTarget fresh(kSize, kSize);
        {
            engine::Draw2D draw(fresh);
            draw.clear(background);
            std::vector<engine::Vertex2D> corners{{{50, 50}, {0, 0}, kWhite},
                                                  {{150, 50}, {1, 0}, kWhite},
                                                  {{150, 150}, {1, 1}, kWhite},
                                                  {{50, 150}, {0, 1}, kWhite}};
            draw.drawTriangles(*picture, corners, c.indices, {100, 100});
            draw.flush();
        }
        Color once{0.5f, 0.25f, 0.5f, 1};
        int wrong = 0;
        for (int y = 52; y < 148; ++y)
            for (int x = 52; x < 148; ++x) wrong += colorNear(fresh.pixelAt(x, y), once, 0.02f) ? 0 : 1;
        EXPECT_EQ(wrong, 0) << "pixels not blended exactly once";
        EXPECT_TRUE(colorNear(fresh.pixelAt(20, 20), background));
    }
}

}  // namespace
}  // namespace playhouse::testing
