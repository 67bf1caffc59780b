// Collider shapes: read from scene files, fitted to the sprite on their object when the scene
// gives no shape, and outlines split into convex pieces.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConvexPieces.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

class Shapes : public PhysicsFixture {
protected:
    // A `w` x `h` pixel picture (100 pixels a world unit); `opaque` says which pixels show.
    static std::shared_ptr<engine::Sprite> picture(int w, int h, bool (*opaque)(int x, int y, int w, int h)) {
        // Four bytes a pixel, all starting at 255. The loop then changes only the fourth byte, the
        // alpha: in a picture 100 wide, pixel (2, 1) has its alpha at (1 * 100 + 2) * 4 + 3 = 411.
        std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) rgba[static_cast<size_t>((y * w + x) * 4 + 3)] = opaque(x, y, w, h) ? 255 : 0;
        return engine::Sprite::fromPixels(w, h, rgba, "picture");
    }
    // Puts the renderer and its sprite on the object before returning it, so a collider the caller
    // adds next finds a picture to fit itself to.
    engine::SceneObject& withSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite) {
        auto& o = make(name);
        o.addComponent<engine::SpriteRenderer>().sprite = std::move(sprite);
        return o;
    }
};

TEST_F(Shapes, SceneFieldsAreReadAndBadOnesNamed) {
    // One scene holds three good objects and one with a bad field, which also shows that the bad
    // one does not stop the others from loading.
    loadSceneText(R"({"scene": "Shapes", "objects": [
      {"name": "Shelf", "position": [0, 0], "layer": "InteractableObject",
       "components": [{"class": "BoxCollider2D", "size": [2, 1], "offset": [1, 0], "isTrigger": true}]},
      {"name": "Ball", "position": [5, 0],
       "components": [{"class": "CircleCollider2D", "radius": 0.25},
                      {"class": "RigidBody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 2,
                       "collisionDetection": "Continuous", "freezeRotation": true}]},
      {"name": "Wedge", "position": [10, 0],
       "components": [{"class": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]},
      {"name": "Broken", "position": [20, 0], "components": [{"class": "BoxCollider2D", "size": "big"}]}]})",
                  "shapes.json");
    auto* shelf = engine().find("Shelf")->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(shelf, nullptr);
    EXPECT_TRUE(shelf->isTrigger());
    // Width 2 around an offset of 1 gives x from 0 to 2. Without the offset it would be -1 to 1.
    EXPECT_FLOAT_EQ(shelf->bounds().min().x, 0);
    EXPECT_FLOAT_EQ(shelf->bounds().max().x, 2);
    // The mask admits one layer only, so this finds Shelf only if its layer name was read too.
    EXPECT_EQ(names(physics().overlapCircleAll({1.9f, 0}, 0.05f, engine::Layers::mask({"InteractableObject"}))), (Names{"Shelf"}));

    auto* body = engine().find("Ball")->getComponent<engine::RigidBody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
    EXPECT_FLOAT_EQ(body->mass(), 2);
    EXPECT_EQ(body->collisionDetection(), engine::CollisionDetectionMode2D::Continuous);
    EXPECT_TRUE(body->freezeRotation());
    // Radius 0.25 around x = 5 puts the edge at 5.25, and the two points lie 0.01 to either side
    // of it. The default size would cover both.
    EXPECT_NE(physics().overlapPoint({5.24f, 0}), nullptr);
    EXPECT_EQ(physics().overlapPoint({5.26f, 0}), nullptr);

    // The long side of the wedge is the line where local x + y = 1: 0.4 + 0.4 lies inside and 0.6
    // + 0.6 outside.
    EXPECT_NE(physics().overlapPoint({10.4f, 0.4f}), nullptr);
    EXPECT_EQ(physics().overlapPoint({10.6f, 0.6f}), nullptr);

    // The log must name the file, the object and the field, so that someone editing the scene can
    // find the mistake.
    EXPECT_TRUE(logContains("shapes.json")) << logText();
    EXPECT_TRUE(logContains("Broken"));
    EXPECT_TRUE(logContains("size"));
    EXPECT_NE(physics().overlapPoint({20.45f, 0}), nullptr) << "a bad size falls back to 1 x 1";
}

TEST_F(Shapes, CollidersWithoutAShapeTakeTheirSprites) {
    // picture() takes a plain function pointer, so these lambdas must capture nothing.
    auto full = [](int, int, int, int) { return true; };
    // 200 x 100 pixels with the pivot at the bottom left: 2 x 1 units up and right of the object.
    auto wide = picture(200, 100, full);
    // The pivot is set before the collider is added, because the fit depends on it: with the
    // corner as pivot the box starts at x = 0 instead of being centred on the object.
    wide->setPivot({0, 0});
    auto& boxObject = withSprite("Box", wide);
    auto& box = boxObject.addComponent<engine::BoxCollider2D>();
    EXPECT_FLOAT_EQ(box.size().x, 2);
    EXPECT_FLOAT_EQ(box.bounds().min().x, 0);
    EXPECT_FLOAT_EQ(box.bounds().max().y, 1);

    auto& circleObject = withSprite("Circle", picture(100, 60, full));
    circleObject.setWorldPosition({5, 0, 0});
    // The picture is 1 x 0.6 units, and the radius is half the longer side: 0.5, not 0.3.
    EXPECT_FLOAT_EQ(circleObject.addComponent<engine::CircleCollider2D>().radius(), 0.5f);

    // A round picture: the corners of its square are not part of the outline.
    auto round = [](int x, int y, int w, int h) {
        // Takes the centre of the pixel and scales it to the range -0.5 to 0.5, so the test below
        // is that of a circle of radius 0.5, squared to 0.25.
        float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - 0.5f;
        float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - 0.5f;
        return dx * dx + dy * dy <= 0.25f;
    };
    auto& discObject = withSprite("Disc", picture(100, 100, round));
    discObject.setWorldPosition({10, 0, 0});
    auto& disc = discObject.addComponent<engine::PolygonCollider2D>();
    // The traced outline has to be simplified to a few corners rather than follow every pixel
    // step, yet keep enough of them to stay round.
    EXPECT_LE(disc.points().size(), 8u);
    EXPECT_GE(disc.points().size(), 6u);
    EXPECT_NE(physics().overlapPoint({10.4f, 0}), nullptr);
    // Offsets of 0.45 both ways are about 0.64 from the centre: inside the picture's square but
    // outside the disc.
    EXPECT_EQ(physics().overlapPoint({10.45f, 0.45f}), nullptr);

    auto& plain = make("Plain").addComponent<engine::BoxCollider2D>();
    EXPECT_FLOAT_EQ(plain.size().x, 1) << "no sprite: 1 x 1";
}

// Shoelace formula: each edge adds the cross product of its two ends, and half the sum is the
// area. The sign shows the winding, positive for counter-clockwise, so pieces wound the wrong way
// would also spoil the totals checked below.
float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a / 2;
}

bool convexCounterClockwise(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // The cross product of two successive edges is positive for a left turn. The small
        // negative limit lets straight corners through despite float rounding.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6f) return false;
    }
    return true;
}

TEST(ConvexPieces, OutlinesSplitIntoSmallConvexPiecesOfTheSameArea) {
    std::vector<Vec2> dodecagon;
    // Twelve points on the unit circle, 30 degrees apart and counter-clockwise.
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 3.14159265f / 6;
        dodecagon.push_back({std::cos(a), std::sin(a)});
    }
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        float area;
        size_t minPieces, maxPieces;
    };
    // The upper limits for the L and the U are their triangle counts, corners minus two: 6 - 2 = 4
    // and 8 - 2 = 6. One cut through the dodecagon gives two pieces with 12 + 2 = 14 corners
    // together, which fits the limit of 8 each, so two are enough. The clockwise square must come
    // out counter-clockwise with area +1.
    const Case cases[] = {
        {"a square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1, 1},
        {"clockwise with a repeated and a straight point", {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0.5f}, {1, 0}}, 1, 1, 1},
        {"an L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 2, 4},
        {"a U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5, 3, 6},
        {"more corners than a piece may have", dodecagon, area(dodecagon), 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as true, so the check passes only if the call itself clears the flag.
        bool crossed = true;
        auto pieces = engine::convexPieces(c.outline, 8, &crossed);
        EXPECT_FALSE(crossed);
        EXPECT_GE(pieces.size(), c.minPieces);
        EXPECT_LE(pieces.size(), c.maxPieces);
        float total = 0;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(convexCounterClockwise(piece));
            total += area(piece);
        }
        EXPECT_NEAR(total, c.area, 1e-4);
    }
}

TEST(ConvexPieces, CrossingAndFlatOutlines) {
    bool crossed = false;
    // The first and third edges cross at {1, 1}. The two halves wind in opposite directions and
    // their signed areas cancel to 0, so an area of 4 can only come from the hull, the full 2 x 2
    // square.
    auto bowTie = engine::convexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, &crossed);
    EXPECT_TRUE(crossed);
    ASSERT_EQ(bowTie.size(), 1u);
    EXPECT_NEAR(area(bowTie[0]), 4, 1e-5) << "the hull covers the whole picture";

    // Points on one line, fewer than three points and no points enclose no area, so there is no
    // piece to return.
    EXPECT_TRUE(engine::convexPieces({{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_TRUE(engine::convexPieces({{0, 0}, {1, 0}}).empty());
    EXPECT_TRUE(engine::convexPieces({}).empty());
}

TEST_F(Shapes, ShapesTooSmallToSimulateAreStillFoundByQueries) {
    auto& tiny = box("Crumb", {0, 0}, {0.001f, 0.001f});
    tiny.sceneObject().addComponent<engine::RigidBody2D>();
    step(2);  // the physics library would refuse such a shape; it is left out of the simulation
    EXPECT_TRUE(logContains("too small to simulate"));
    EXPECT_EQ(names(physics().overlapCircleAll({0, 0}, 0.01f)), (Names{"Crumb"}));

    // A door turned edge on as it swings is thin for a moment, and no fault.
    engine::Log::clearCaptured();
    auto& door = box("Door", {-5, 0}, {2, 2});
    // A quarter turn about the vertical axis leaves the 2 x 2 door with no width as seen from the
    // front: a line at x = -5 from y = -1 to 1.
    door.sceneObject().setLocalEulerAngles({0, 90, 0});
    step(2);
    EXPECT_FALSE(logContains("too small to simulate")) << logText();
    EXPECT_NE(physics().overlapPoint({-5, 0.5f}), nullptr) << "queries still find it";

    // Zero width is kept as given and not replaced by a default. The box is the line x = 5 from y
    // = -0.5 to 0.5, and a point exactly on it counts.
    auto& flat = box("Flat", {5, 0}, {0, 1});
    EXPECT_NE(physics().overlapPoint({5, 0.4f}), nullptr) << "a line still lies where it is";
    (void)flat;
}

}  // namespace
}  // namespace playhouse::testing
