// A skeletal figure: mesh sprites bent by bones, and a CCD solver that makes a chain of bones
// reach a target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/Bone2D.h"
#include "engine/render/Draw2D.h"
#include "engine/render/IkCCD2D.h"
#include "engine/render/MeshSprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace playhouse::testing {
namespace {

using engine::Bone2D;
using engine::SceneObject;
using engine::Vec3;

float distance2D(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class Skeleton : public RenderFixture {
protected:
    // An arm: a shoulder at the origin, an upper arm and a forearm of 1 unit each along +x.
    void SetUp() override {
        RenderFixture::SetUp();
        shoulder = &make("Shoulder");
        upper = &shoulder->addComponent<Bone2D>();
        elbow = &make("Elbow", shoulder);
        elbow->setLocalPosition({1, 0, 0});
        fore = &elbow->addComponent<Bone2D>();
    }
    engine::IkCCD2D& solverAt(Vec3 goal, int bones = 2) {
        auto& t = make("Target");
        t.setLocalPosition(goal);
        auto& ik = t.addComponent<engine::IkCCD2D>();
        ik.target = fore;
        ik.numBones = bones;
        return ik;
    }

    SceneObject* shoulder = nullptr;
    SceneObject* elbow = nullptr;
    Bone2D* upper = nullptr;
    Bone2D* fore = nullptr;
};

TEST_F(Skeleton, CcdMakesTheChainReachReachableTargets) {
    for (Vec3 goal : {Vec3{1, 1, 0}, Vec3{0, 1.5f, 0}, Vec3{-1.2f, -0.6f, 0}, Vec3{0.3f, 0.2f, 0}}) {
        auto& ik = solverAt(goal);
        ik.iterations = 50;
        step();  // solved in the drawing phase
        EXPECT_LT(distance2D(fore->tipPosition(), goal), 0.01f) << goal.x << ", " << goal.y;
        EXPECT_NEAR(distance2D(elbow->worldPosition(), shoulder->worldPosition()), 1, 1e-4) << "bones keep their length";
        engine().destroyNow(ik.sceneObject());
        step();
    }
}

TEST_F(Skeleton, SolversOfOneChainSolveInHierarchyOrderSoTheLastOneWins) {
    const Vec3 a{0, 1.5f, 0}, b{1, -1, 0};
    auto& first = solverAt(a);
    auto& second = solverAt(b);
    first.iterations = second.iterations = 50;
    step();
    EXPECT_LT(distance2D(fore->tipPosition(), b), 0.01f) << "the later object solves last";

    // Moved under an object made after the other solver, the first one now comes last.
    first.sceneObject().setParent(&make("Later"), true);
    step();
    EXPECT_LT(distance2D(fore->tipPosition(), a), 0.01f);
    first.setEnabled(false);
    step();
    EXPECT_LT(distance2D(fore->tipPosition(), b), 0.01f) << "a disabled solver does not solve";
}

TEST_F(Skeleton, UnreachableTargetStretchesTheChainTowardsIt) {
    solverAt({0, -5, 0});
    step(5);
    Vec3 tip = fore->tipPosition();
    EXPECT_NEAR(tip.x, 0, 0.01f);
    EXPECT_NEAR(tip.y, -2, 0.01f);
}

TEST_F(Skeleton, ChainLengthAndDampingAreRespected) {
    auto& ik = solverAt({1, 1, 0}, 1);  // only the forearm turns
    step();
    EXPECT_EQ(elbow->worldPosition(), (Vec3{1, 0, 0}));
    EXPECT_NEAR(fore->tipPosition().x, 1, 1e-3);
    EXPECT_NEAR(fore->tipPosition().y, 1, 1e-3);

    ik.numBones = 2;
    ik.damping = 0;  // no turning at all
    elbow->setLocalRotation({});
    step();
    EXPECT_NEAR(fore->tipPosition().x, 2, 1e-5);

    ik.target = nullptr;  // nothing to solve
    step();
    EXPECT_NEAR(fore->tipPosition().x, 2, 1e-5);
}

TEST_F(Skeleton, MeshSpriteBendsWithItsBonesAndFallsBackWhenOneIsGone) {
    // The arm picture (2 × 0.5 units) lies along both bones, its left edge at the shoulder.
    auto& armObject = make("Arm");
    armObject.setLocalPosition({1, 0, 0});
    auto& arm = armObject.addComponent<engine::MeshSprite>();
    arm.sprite = art("arm.svg");
    arm.bones = {shoulder, elbow};
    arm.rebind();
    auto rest = arm.worldVertices();
    ASSERT_EQ(rest.size(), 25u) << "a 4 × 4 grid has 5 × 5 points";

    elbow->setLocalEulerAngles({0, 0, 90});  // bend the forearm up
    auto bent = arm.worldVertices();
    // Points near the shoulder stay, points at the hand end swing up around the elbow.
    EXPECT_LT(distance2D(bent[0], rest[0]), 0.01f);
    const size_t handEnd = 4;  // bottom row, right end: (2, -0.25) at rest, turned to (1.25, 1)
    EXPECT_NEAR(bent[handEnd].x, 1.25f, 0.02f);
    EXPECT_NEAR(bent[handEnd].y, 1.0f, 0.02f);
    const size_t atElbow = 2;  // bottom row, middle: (1, -0.25) blends both bones
    EXPECT_GT(bent[atElbow].x, 1.0f);
    EXPECT_GT(bent[atElbow].y, -0.25f);

    camera->orthographicSize = 2;
    step();
    EXPECT_TRUE(arm.isVisible());
    auto b = arm.worldBounds();
    EXPECT_GT(b.max().y, 0.9f) << "bounds follow the bent mesh";

    engine().destroyNow(*elbow);
    auto fallback = arm.worldVertices();
    EXPECT_LT(distance2D(fallback[handEnd], rest[handEnd]), 1e-4f) << "moves rigidly with its own object";
    step();
}

TEST_F(Skeleton, MeshSpriteWithoutBonesIsARigidQuadAndDrawsLikeASprite) {
    auto& o = make("Flat");
    auto& mesh = o.addComponent<engine::MeshSprite>();
    mesh.sprite = art("halves.svg");
    EXPECT_EQ(mesh.worldVertices().size(), 4u);
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.3f, 0), kRed));
    EXPECT_TRUE(colorNear(pixelAtWorld(0.3f, 0), kBlue));
    mesh.color = {0, 0, 0, 1};
    step();
    EXPECT_TRUE(colorNear(pixelAtWorld(-0.3f, 0), kBlack));
}

TEST_F(Skeleton, AMeshSpriteDrawsWholeAtEveryTurn) {
    // The picture's four quarters (red top left, green top right, blue bottom left, white bottom
    // right) must land where the turn takes them, at their middles and near their outer edges:
    // a quarter turn once drew torn, with parts of the picture missing or swapped.
    for (bool withBone : {false, true}) {
        auto& o = make(withBone ? "Turned on a bone" : "Turned");
        auto& mesh = o.addComponent<engine::MeshSprite>();
        mesh.sprite = art("quarters.svg");
        if (withBone) {
            // Bound to a bone the picture is a grid of small cells, not one quad.
            auto& bone = make("Bone", &o);
            bone.setLocalPosition({-0.5f, 0, 0});
            bone.addComponent<Bone2D>();
            mesh.bones = {&bone};
            mesh.rebind();
        }
        struct Quarter {
            float x, y;
            engine::Color color;
        };
        const Quarter quarters[] = {{-1, 1, kRed}, {1, 1, kGreen}, {-1, -1, kBlue}, {1, -1, engine::Color{1, 1, 1, 1}}};
        const float samples[][2] = {{0.25f, 0.25f}, {0.44f, 0.1f}, {0.1f, 0.44f}, {0.44f, 0.44f}};
        for (float degrees : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f, -90.0f, 89.5f}) {
            o.setLocalEulerAngles({0, 0, degrees});
            step();
            float a = degrees * 3.14159265f / 180.0f;
            for (const Quarter& q : quarters)
                for (const auto& s : samples) {
                    float lx = q.x * s[0], ly = q.y * s[1];
                    float wx = lx * std::cos(a) - ly * std::sin(a), wy = lx * std::sin(a) + ly * std::cos(a);
                    EXPECT_TRUE(colorNear(pixelAtWorld(wx, wy), q.color, 0.05f))
                        << (withBone ? "on a bone, " : "") << "turned " << degrees << " degrees, picture point (" << lx
                        << ", " << ly << ")";
                }
        }
        engine().destroyNow(o);
    }
}

TEST_F(Skeleton, AMeshThatDoesNotBendLooksAsItsTrianglesDo) {
    // A mesh that does not bend is drawn as one parallelogram; every pixel must come out as its
    // cells' triangles draw it (within two steps of 255 a channel), at any turn, scale and mirror.
    struct Case {
        const char* what;
        const char* picture;
        bool onBone;
        float turn;
        Vec3 scale;
        engine::Color tint;
    } cases[] = {
        {"upright", "quarters.svg", false, 0, {1, 1, 1}, kWhite},
        {"upright on a bone", "ball.svg", true, 0, {1.3f, 1.3f, 1}, kWhite},
        {"turned on a bone", "quarters.svg", true, 30, {1, 1, 1}, kWhite},
        {"turned, scaled and slanted", "ball.svg", false, -20, {1.6f, 0.7f, 1}, kWhite},
        {"mirrored on a bone", "quarters.svg", true, 10, {-1.2f, 1, 1}, kWhite},
        {"tinted and see-through", "ball.svg", true, 40, {1.4f, 1.4f, 1}, {1, 0.5f, 0.25f, 0.5f}},
    };
    camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& o = make(c.what);
        o.setLocalPosition({0.1f, -0.05f, 0});
        o.setLocalEulerAngles({0, 0, c.turn});
        o.setLocalScale(c.scale);
        auto& mesh = o.addComponent<engine::MeshSprite>();
        mesh.sprite = art(c.picture);
        mesh.color = c.tint;
        const int cells = c.onBone ? 4 : 1;
        if (c.onBone) {
            auto& bone = make("Bone", &o);
            bone.addComponent<Bone2D>();
            mesh.bones = {&bone};
            mesh.rebind();
        }
        step();
        std::vector<uint8_t> drawn, expected;
        ASSERT_TRUE(target.readPixels(drawn));

        // The same grid drawn as triangles over the same background.
        const engine::WorldView& view = engine().system<engine::DrawingSystem>().lastView();
        std::vector<Vec3> points = mesh.worldVertices();
        ASSERT_EQ(points.size(), static_cast<size_t>((cells + 1) * (cells + 1)));
        std::vector<engine::Vertex2D> vertices;
        for (size_t i = 0; i < points.size(); ++i) {
            const int col = static_cast<int>(i) % (cells + 1), row = static_cast<int>(i) / (cells + 1);
            vertices.push_back({view.toScreen(points[i]),
                                {static_cast<float>(col) / static_cast<float>(cells),
                                 static_cast<float>(row) / static_cast<float>(cells)},
                                c.tint});
        }
        std::vector<int> indices;
        for (int row = 0; row < cells; ++row)
            for (int col = 0; col < cells; ++col) {
                const int i = row * (cells + 1) + col;
                indices.insert(indices.end(), {i, i + 1, i + cells + 2, i, i + cells + 2, i + cells + 1});
            }
        engine::OffscreenTarget reference(kSize, kSize);
        {
            engine::Draw2D draw(reference);
            draw.clear(camera->backgroundColor);
            Vec3 s = o.lossyScale();
            draw.drawTriangles(
                *mesh.sprite, vertices, indices,
                {mesh.sprite->pixelSize().x * std::fabs(s.x), mesh.sprite->pixelSize().y * std::fabs(s.y)});
            draw.flush();
        }
        ASSERT_TRUE(reference.readPixels(expected));
        ASSERT_EQ(drawn.size(), expected.size());
        int off = 0, covered = 0, worst = 0;
        const uint8_t background = drawn[0];
        for (size_t i = 0; i < drawn.size(); ++i) {
            const int d = std::abs(drawn[i] - expected[i]);
            worst = std::max(worst, d);
            off += d > 2 ? 1 : 0;
            covered += i % 4 == 0 && expected[i] != background ? 1 : 0;
        }
        EXPECT_EQ(off, 0) << "channels more than 2 apart; the largest difference is " << worst;
        EXPECT_GT(covered, 3000) << "the picture is drawn";
        engine().destroyNow(o);
    }
}

}  // namespace
}  // namespace playhouse::testing

