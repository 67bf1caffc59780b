// The upright games on every upright screen shape, from a 3:4 tablet to a 9:20 phone: the whole
// width of the game stays in view (the outer lanes and holes, the hoop, the goal) and the hearts
// stay at their edge of the screen.

#include <string>
#include <vector>

#include "engine/core/Camera.h"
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

}  // namespace
}  // namespace playhouse::testing
