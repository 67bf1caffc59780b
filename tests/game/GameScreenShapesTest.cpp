// The upright games on every upright screen shape, from a 3:4 tablet to a 9:20 phone: the whole
// width of the game stays in view (the outer lanes and holes, the hoop, the goal) and the hearts
// stay at their edge of the screen.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

class GameScreenShapes : public EngineFixture {};

TEST_F(GameScreenShapes, TheWholeGameIsInViewAndTheHeartsAtTheirEdge) {
    struct Case {
        const char* scene;
        std::vector<std::string> inView;
        std::string heart;
        bool heartsOnTop;
    };
    const Case cases[] = {
        {"Basket Ball", {"basketball", "Backboard"}, "Health Bar/Life 1", true},
        {"Wack A Mole", {"Hole 1", "Hole 3", "Hole 7", "Hole 9"}, "Health Bar/Life 1", true},
        {"Car Game", {"Lane 1", "Lane 3", "Main Camera/car"}, "Main Camera/Health Bar/Life 1", true},
        {"FootBall", {"football", "Left Post/Poll", "Right Post/Poll"}, "Health Bar/Life 3", false},
    };
    for (const Case& c : cases)
        for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}, std::pair{1080, 2340}}) {
            SCOPED_TRACE(std::string(c.scene) + " on " + std::to_string(w) + "x" + std::to_string(h));
            engine().screen().width = w;
            engine().screen().height = h;
            ASSERT_TRUE(loadScene(c.scene));
            step(2);
            engine::Bounds view = engine::Camera::main()->viewBounds();
            EXPECT_LE(view.min().x, -5.1f);
            EXPECT_GE(view.max().x, 5.1f);
            for (const std::string& path : c.inView) {
                engine::SceneObject* o = engine().find(path);
                ASSERT_NE(o, nullptr) << path;
                engine::Vec3 p = o->worldPosition();
                EXPECT_GT(p.x, view.min().x) << path;
                EXPECT_LT(p.x, view.max().x) << path;
                EXPECT_GT(p.y, view.min().y) << path;
                EXPECT_LT(p.y, view.max().y) << path;
            }
            engine::SceneObject* heart = engine().find(c.heart);
            ASSERT_NE(heart, nullptr);
            float fromEdge =
                c.heartsOnTop ? view.max().y - heart->worldPosition().y : heart->worldPosition().y - view.min().y;
            EXPECT_GT(fromEdge, 0.3f) << "whole on screen";
            EXPECT_LT(fromEdge, 1.2f) << "at the edge, not afloat";
        }
}

// On a screen taller than 3:4 the games' backgrounds go on above and below their middle picture.
// Across each join the picture runs on as one: no thin line of another colour where the two
// meet, and the football field's stripes go on without a break.
TEST_F(GameScreenShapes, TheBackgroundRunsOnAcrossItsJoinsAboveAndBelow) {
    const auto colourGap = [](const uint8_t* a, const uint8_t* b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    for (const char* scene : {"Basket Ball", "Wack A Mole", "FootBall"})
        for (auto [w, h] : {std::pair{720, 1600}, std::pair{1080, 2340}}) {
            SCOPED_TRACE(std::string(scene) + " on " + std::to_string(w) + "x" + std::to_string(h));
            engine().screen().width = w;
            engine().screen().height = h;
            ASSERT_TRUE(loadScene(scene));
            step(90);  // past the opening wipe
            // Only the background's pictures are drawn: what stands across a join (the goal's
            // crossbar, the hoop's pole, a court line) is not the join's fault.
            for (engine::Renderer* r : engine().findComponents<engine::Renderer>())
                if (r->sceneObject().name().rfind("Background", 0) != 0) r->setEnabled(false);
            engine::OffscreenTarget target(w, h);
            engine().system<engine::DrawingSystem>().setTarget(&target);
            engine().system<engine::DrawingSystem>().drawFrame();
            std::vector<uint8_t> rgba;
            ASSERT_TRUE(target.readPixels(rgba));
            engine().system<engine::DrawingSystem>().setTarget(nullptr);
            const auto pixel = [&](int x, int row) { return &rgba[(static_cast<size_t>(row) * w + x) * 4]; };
            for (float edge : {6.84f, -6.84f}) {  // the middle picture's top and bottom edges
                SCOPED_TRACE(edge > 0 ? "the join above" : "the join below");
                const int row = h - static_cast<int>(engine::Camera::main()->worldToScreenPoint({0, edge, 0}).y);
                ASSERT_GT(row, 8);
                ASSERT_LT(row, h - 8);
                // A colour is found in a row near column x (a few columns either way: a line
                // that slants across the join stays the same line).
                const auto foundNear = [&](const uint8_t* colour, int x, int r) {
                    for (int dx = -4; dx <= 4; ++dx)
                        if (colourGap(colour, pixel(std::clamp(x + dx, 0, w - 1), r)) <= 12) return true;
                    return false;
                };
                int broken = 0, columns = 0;
                for (int x = 2; x < w - 2; x += 3, ++columns) {
                    bool whole = foundNear(pixel(x, row - 6), x, row + 6);
                    for (int r = row - 2; r <= row + 2; ++r)
                        whole = whole && (foundNear(pixel(x, r), x, row - 6) || foundNear(pixel(x, r), x, row + 6));
                    broken += !whole;
                }
                // A line or a break runs across the whole width; the soft edges of a court line
                // slanting across may blend into neither colour.
                EXPECT_LT(broken, columns / 20) << broken << " of " << columns << " columns show a line or a break";
            }
        }
}

}  // namespace
}  // namespace playhouse::testing
