// What a child sees first in every place with people: nobody stands cut in half by the edge of
// the view. A person out in the room is whole in the first view or waits wholly beyond its edge
// (the pan brings them in); those in the character bar are not in the room. Buttons are whole
// on the screen or wholly off it too.

#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterManager.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

class FirstView : public PlaySceneFixture {};

TEST_F(FirstView, NobodyIsCutInHalfByTheEdgeOfAPlacesFirstView) {
    for (const char* place : {"Kitchen Interior", "Bedroom Interior", "Market", "Playground", "Lion Cave", "Dragon Cave"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(loadScene(place));
        stepSeconds(3);  // whoever arrives at the start has arrived
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        float x = camera->sceneObject().worldPosition().x, half = camera->halfWidth();
        int people = 0;
        for (engine::SceneObject* person : engine().findAllWithTag("Character")) {
            auto* character = person->getComponent<CharacterManager>();
            if (!person->activeInHierarchy() || !character || character->isInCharacterBar) continue;
            ++people;
            engine::Bounds b = person->getComponent<engine::Collider2D>()->bounds();
            bool inside = b.min().x >= x - half && b.max().x <= x + half;
            bool beyond = b.max().x <= x - half || b.min().x >= x + half;
            EXPECT_TRUE(inside || beyond) << person->name() << " spans " << b.min().x << " to " << b.max().x
                                          << ", the view " << x - half << " to " << x + half;
        }
        EXPECT_GT(people, 0) << "a place with people to play with";

        const float width = static_cast<float>(engine().screen().width);
        for (engine::Button* button : engine().findComponents<engine::Button>()) {
            auto* rect = button->sceneObject().getComponent<engine::RectTransform>();
            if (!button->isActiveAndEnabled() || !rect) continue;
            engine::Rect r = rect->screenRect();
            bool inside = r.x >= 0 && r.x + r.width <= width;
            bool beyond = r.x + r.width <= 0 || r.x >= width;
            EXPECT_TRUE(inside || beyond) << button->sceneObject().path() << " spans " << r.x << " to " << r.x + r.width
                                          << " pixels across a screen " << width << " wide";
        }
    }
}

}  // namespace
}  // namespace playhouse::testing
