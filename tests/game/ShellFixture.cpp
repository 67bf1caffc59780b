/*
 * Plays scenes by path: object() turns a slash-separated path into a scene object, and tapUi()
 * taps the middle of its screen rectangle. The gate helpers build on tapUi() and need the gate to
 * be open already. stored() and storedHas() build a new settings object from the data directory,
 * so they see what was written there, not what the running engine holds in memory.
 */
#include "tests/game/ShellFixture.h"

#include "engine/ui/GrownUpGate.h"
#include "engine/ui/RectTransform.h"

namespace playhouse::testing {

void ShellFixture::SetUp() {
    EngineFixture::SetUp();
    engine().screen() = engine::Screen{};
}

void ShellFixture::startAt(const std::string& scene) {
    ASSERT_TRUE(loadScene(scene)) << logText();
    step();
}

engine::SceneObject& ShellFixture::object(const std::string& path) {
    engine::SceneObject* o = nullptr;
    for (engine::SceneObject* root : engine().roots()) {
        // A path is a root's name, or that name, a slash and a path below it; the slash keeps a
        // root "Key" from claiming "Keys/A". When a matching root lacks the child, the search goes
        // on to the next root.
        if (path == root->name())
            o = root;
        else if (path.rfind(root->name() + "/", 0) == 0)
            o = root->find(path.substr(root->name().size() + 1));
        if (o) break;
    }
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

bool ShellFixture::activeInHierarchy(const std::string& path) { return object(path).activeInHierarchy(); }

void ShellFixture::tapUi(const std::string& path) {
    auto* rt = object(path).getComponent<engine::RectTransform>();
    ASSERT_NE(rt, nullptr) << path;
    engine::Rect r = rt->screenRect();
    ASSERT_GT(r.width, 0) << path << " has no size on screen";
    tap({r.x + r.width / 2, r.y + r.height / 2});
}

void ShellFixture::passGrownUpGate() {
    ASSERT_TRUE(engine::GrownUpGate::isOpen());
    std::vector<int> digits = engine::GrownUpGate::askedDigits();
    for (int digit : digits) tapUi("Grown-up Gate/Panel/Key " + std::to_string(digit));
    step();
    EXPECT_FALSE(engine::GrownUpGate::isOpen());
}

void ShellFixture::failGrownUpGate() {
    ASSERT_TRUE(engine::GrownUpGate::isOpen());
    // The next digit up, with 9 wrapping to 0, so it differs from the first one asked for and
    // stays within 0 to 9.
    int wrong = (engine::GrownUpGate::askedDigits().front() + 1) % 10;
    tapUi("Grown-up Gate/Panel/Key " + std::to_string(wrong));
    step();
    EXPECT_FALSE(engine::GrownUpGate::isOpen());
}

void ShellFixture::online(bool on) {
    engine::Platform::setInternetReachability(on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : engine::NetworkReachability::NotReachable);
}

int ShellFixture::stored(const std::string& key, int missing) {
    engine::StoredSettings reread(engine::Platform::dataDirectory());
    return reread.hasKey(key) ? reread.getInt(key) : missing;
}

bool ShellFixture::storedHas(const std::string& key) {
    return engine::StoredSettings(engine::Platform::dataDirectory()).hasKey(key);
}

bool ShellFixture::stepUntilScene(const std::string& scene, float seconds) {
    // Rounds to the nearest frame, so a quotient of 59.99 gives 60 frames, not 59.
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames && engine().activeSceneName() != scene; ++i) step();
    return engine().activeSceneName() == scene;
}

}  // namespace playhouse::testing
