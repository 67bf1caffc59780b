// The first view of every place with people in it: nobody stands cut in half by the edge of the
// screen. A child sees whole people to play with, and the others wait beyond the edge until the
// view pans to them. No button is cut by the edge either.

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterManager.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

const char* const kPlaces[] = {"Kitchen Interior", "Bedroom Interior", "Market",
                               "Playground",       "Lion Cave",        "Dragon Cave"};

class FirstView : public PlaySceneFixture, public ::testing::WithParamInterface<const char*> {};

// The pixels of the screen's leftmost and rightmost columns in the frame drawn now.
std::vector<uint8_t> edgeColumns(engine::Engine& engine, engine::OffscreenTarget& target) {
    engine.system<engine::DrawingSystem>().drawFrame();
    std::vector<uint8_t> rgba;
    if (!target.readPixels(rgba)) return {};
    std::vector<uint8_t> edges;
    const int width = target.width(), height = target.height();
    for (int y = 0; y < height; ++y)
        for (int x : {0, width - 1})
            for (int k = 0; k < 4; ++k) edges.push_back(rgba[(static_cast<size_t>(y) * width + x) * 4 + k]);
    return edges;
}

TEST_P(FirstView, ShowsEveryoneWholeOrNotAtAll) {
    ASSERT_TRUE(loadScene(GetParam()));
    step(70);  // past the opening second, when a place may still settle
    ASSERT_TRUE(loggedProblems().empty()) << logText();

    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    float halfWidth = cam->orthographicSize * 1368.0f / 1024.0f;
    float centre = cam->sceneObject().worldPosition().x;
    // Someone cut by the edge draws in the screen's first or last column: the edges look
    // different without them. Drawn, hands and hair count (the body's collider is narrower).
    engine::OffscreenTarget target(engine().screen().width, engine().screen().height);
    engine().system<engine::DrawingSystem>().setTarget(&target);
    const std::vector<uint8_t> withEveryone = edgeColumns(engine(), target);
    ASSERT_FALSE(withEveryone.empty());
    int inView = 0;
    for (engine::SceneObject* person : engine().findAllWithTag("Character")) {
        auto* manager = person->getComponent<CharacterManager>();
        if (!person->activeInHierarchy() || !manager || manager->isInCharacterBar) continue;
        person->setActive(false);
        EXPECT_EQ(edgeColumns(engine(), target), withEveryone) << person->name() << " is cut by the edge of the first view";
        person->setActive(true);
        engine::Bounds b = person->getComponent<engine::Collider2D>()->bounds();
        inView += b.min().x >= centre - halfWidth && b.max().x <= centre + halfWidth;
    }
    engine().system<engine::DrawingSystem>().setTarget(nullptr);
    EXPECT_GE(inView, 1) << "someone is there to play with";
}

TEST_P(FirstView, ShowsEveryButtonWholeOrNotAtAll) {
    ASSERT_TRUE(loadScene(GetParam()));
    step(70);
    const float width = static_cast<float>(engine().screen().width);
    for (engine::Button* button : engine().findComponents<engine::Button>()) {
        auto* rect = button->sceneObject().getComponent<engine::RectTransform>();
        if (!button->isActiveAndEnabled() || !rect) continue;
        engine::Rect r = rect->screenRect();
        bool inside = r.x >= 0 && r.x + r.width <= width;
        bool outside = r.x + r.width <= 0 || r.x >= width;
        EXPECT_TRUE(inside || outside) << button->sceneObject().path() << " spans " << r.x << " to " << r.x + r.width
                                       << " pixels across a screen " << width << " wide";
    }
}

std::string placeName(const ::testing::TestParamInfo<const char*>& info) {
    std::string n = info.param;
    return n.substr(0, n.find(' '));
}

INSTANTIATE_TEST_SUITE_P(Places, FirstView, ::testing::ValuesIn(kPlaces), placeName);

}  // namespace
}  // namespace playhouse::testing
