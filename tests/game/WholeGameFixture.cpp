/*
 * Turns the current state of a running scene into a list of points a finger could tap, each with a
 * key made from the object's path. Buttons are measured on their canvas, while colliders are
 * sought in the world and projected through the main camera; both must land on the screen to
 * count. The list is a snapshot, so it has to be taken again after a tap or a scene change. The
 * rest lists the scene files, loads a scene in its orientation and steps past the loading screen.
 */
#include "tests/game/WholeGameFixture.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/shell/PortraitScenes.h"

namespace playhouse::testing {

namespace fs = std::filesystem;

std::vector<std::string> WholeGameFixture::sceneNames() {
    std::vector<std::string> names;
    auto content = engine::ContentFiles::open(projectContentDir());
    // If the content folder cannot be opened, the loop runs over an empty list and no names come
    // back. The caller has to notice that itself.
    for (const std::string& file : content ? content->filesBelow("scenes", ".json") : std::vector<std::string>{})
        names.push_back(fs::path(file).stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

bool onScreen(engine::Vec2 p, const engine::Screen& s) {
    // A margin of one pixel is kept on each side: on a screen 1024 wide, x may run from 1 to 1023.
    return p.x >= 1 && p.y >= 1 && p.x <= static_cast<float>(s.width) - 1 && p.y <= static_cast<float>(s.height) - 1;
}

// A world point inside the collider: the middle of its bounds when that is inside (most shapes),
// else the first inside point of a grid over the bounds.
bool pointInside(const engine::Collider2D& c, engine::Vec2& out) {
    engine::Bounds b = c.bounds();
    if (c.overlapPoint(b.center.xy())) {
        out = b.center.xy();
        return true;
    }
    engine::Vec3 lo = b.min();
    // The grid divides the bounds into eighths and leaves out the edges, giving 7 by 7 points. For
    // bounds from 0 to 8 it tries 1 to 7 on each axis. This finds a spot on bent or hollow shapes
    // whose middle is empty.
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            engine::Vec2 p{lo.x + b.size.x * static_cast<float>(i) / 8, lo.y + b.size.y * static_cast<float>(j) / 8};
            if (c.overlapPoint(p)) {
                out = p;
                return true;
            }
        }
    return false;
}

}  // namespace

std::vector<TapTarget> WholeGameFixture::tapTargets() {
    std::vector<TapTarget> out;
    const engine::Screen& screen = engine().screen();
    for (engine::Button* button : engine().findComponents<engine::Button>()) {
        if (!button->interactable || !button->isActiveAndEnabled()) continue;
        auto* rt = button->sceneObject().getComponent<engine::RectTransform>();
        if (!rt || !rt->canvas()) continue;
        engine::Rect r = rt->screenRect();
        engine::Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
        if (r.width <= 0 || r.height <= 0 || !onScreen(middle, screen)) continue;
        out.push_back({"button " + button->sceneObject().path(), middle});
    }
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera, world points cannot be placed on the screen, so the buttons alone are
    // returned.
    if (!camera) return out;
    for (engine::Collider2D* collider : engine().findComponents<engine::Collider2D>()) {
        engine::SceneObject& o = collider->sceneObject();
        // Interactable is looked for on the parents too, so a collider on a part of a thing to
        // pick up is left out with it, while PlacingObjectData counts only on the object itself.
        if (!collider->isInWorld() || o.getComponentInParent<Interactable>() || o.getComponent<PlacingObjectData>())
            continue;
        engine::Vec2 world;
        if (!pointInside(*collider, world)) continue;
        engine::Vec2 p = camera->worldToScreenPoint({world.x, world.y, 0}).xy();
        if (!onScreen(p, screen)) continue;
        out.push_back({"collider " + o.path(), p});
    }
    return out;
}

bool WholeGameFixture::loadOnItsScreen(const std::string& scene) {
    // The orientation is set before loading, so the scene starts on a screen of the right shape.
    engine().screen().setOrientation(isPortraitScene(scene) ? engine::ScreenOrientation::Portrait
                                                            : engine::ScreenOrientation::Landscape);
    return loadScene(scene);
}

void WholeGameFixture::passThroughLoading(float seconds) {
    int frames = static_cast<int>(seconds / kFrame);
    // Returns at once when another scene is active, and gives up quietly when time runs out, so
    // callers must check the active scene afterwards.
    for (int i = 0; i < frames && engine().activeSceneName() == "Loading"; ++i) step();
}

}  // namespace playhouse::testing
