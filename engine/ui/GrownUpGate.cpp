#include "engine/ui/GrownUpGate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The panel and a margin round it, in canvas units; the scaler fits this inside the window.
constexpr Vec2 kFitSize{1000, 760};
constexpr Vec2 kPanelSize{900, 640};
constexpr float kKeySize = 112;
constexpr float kKeyGap = 150;
constexpr Color kBrown{0.36f, 0.23f, 0.16f, 1};

const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

struct GateState {
    Ref<SceneObject> root;
    std::vector<int> digits;
    size_t entered = 0;
    std::function<void()> passed, left;
};

GateState& state() {
    static GateState s;
    return s;
}

const bool resetRegistered = StaticReset::add([] { state() = GateState{}; });

std::shared_ptr<const Sprite> picture(Engine& engine, const std::string& path) {
    std::string error;
    auto sprite = Sprite::load(engine.content(), path, &error);
    if (!sprite) Log::warning("The grown-up gate's picture " + path + " cannot be shown (" + error + ")");
    return sprite;
}

RectTransform& element(SceneObject& o, Vec2 size, Vec2 position = {0, 0}, Vec2 anchorMin = {0.5f, 0.5f},
                       Vec2 anchorMax = {0.5f, 0.5f}) {
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.sizeDelta = size;
    o.setLocalPosition({position.x, position.y, 0});
    return rt;
}

Text& words(SceneObject& o, const std::string& text, int size) {
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = kBrown;
    t.alignment = TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

// Closes the gate and then answers: passed or left.
void finish(bool passed) {
    GateState& s = state();
    auto answer = passed ? std::move(s.passed) : std::move(s.left);
    if (SceneObject* root = s.root.get())
        if (Engine* engine = Engine::currentOrNull()) engine->destroy(*root);
    s = GateState{};
    Log::info(passed ? "Grown-up gate: passed" : "Grown-up gate: left, nothing opened");
    if (answer) answer();
}

void keyTapped(int digit) {
    GateState& s = state();
    if (!s.root || s.entered >= s.digits.size()) return;
    if (digit != s.digits[s.entered]) {
        finish(false);
        return;
    }
    if (++s.entered == s.digits.size()) finish(true);
}

// The scaler follows the window's width or its height, whichever keeps kFitSize inside it.
void fitToWindow(Engine& engine, CanvasScaler& scaler) {
    float windowAspect = engine.screen().aspect();
    scaler.matchWidthOrHeight = windowAspect > kFitSize.x / kFitSize.y ? 1.0f : 0.0f;
}

// Every key and the cross click like the game's other buttons. The click lives on an object of its
// own that outlasts the gate, so the last key's click is heard to its end after the gate is gone.
Ref<AudioSource> clickSound(Engine& engine) {
    static Ref<AudioSource> click;
    if (!click) {
        SceneObject& holder = engine.createObject("Grown-up Gate Click");
        engine.markSurvivesSceneLoad(holder);
        auto& source = holder.addComponent<AudioSource>();
        source.setPlayOnAwake(false);
        source.setClip(AudioClip::load(engine.content(), "audio/button.wav", "audio/button.wav"));
        click = &source;
    }
    return click;
}

void build(Engine& engine) {
    GateState& s = state();
    SceneObject& root = engine.createObject("Grown-up Gate");
    engine.markSurvivesSceneLoad(root);
    root.addComponent<Canvas>().sortingOrder = GrownUpGate::kCanvasOrder;
    auto& scaler = root.addComponent<CanvasScaler>();
    scaler.referenceResolution = kFitSize;
    fitToWindow(engine, scaler);
    root.addComponent<RectTransform>();
    s.root = &root;
    Ref<AudioSource> clickRef = clickSound(engine);

    SceneObject& dim = engine.createObject("Dim", &root);
    element(dim, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    dim.addComponent<Image>().color = {0.12f, 0.07f, 0.16f, 0.8f};  // catches every touch under the gate

    SceneObject& panel = engine.createObject("Panel", &root);
    element(panel, kPanelSize);
    panel.addComponent<Image>().sprite = picture(engine, "art/shell/panel.svg");

    SceneObject& lock = engine.createObject("Lock", &panel);
    element(lock, {120, 120}, {0, 232});
    auto& lockImage = lock.addComponent<Image>();
    lockImage.sprite = picture(engine, "art/shell/gate_lock.svg");
    lockImage.raycastTarget = false;

    std::string asked;
    for (size_t i = 0; i < s.digits.size(); ++i) asked += (i ? ", " : "") + std::string(kWords[s.digits[i]]);
    SceneObject& instruction = engine.createObject("Words", &panel);
    element(instruction, {800, 80}, {0, 128});
    words(instruction, "Grown-ups: tap " + asked, 46);

    // Two rows of five keys: 1 to 5, then 6 to 9 and 0.
    for (int slot = 0; slot < 10; ++slot) {
        int digit = (slot + 1) % 10;
        float x = (static_cast<float>(slot % 5) - 2) * kKeyGap;
        float y = slot < 5 ? 0.0f : -kKeyGap;
        SceneObject& key = engine.createObject("Key " + std::to_string(digit), &panel);
        element(key, {kKeySize, kKeySize}, {x, y - 10});
        key.addComponent<Image>().sprite = picture(engine, "art/shell/gate_key.svg");
        auto& keyButton = key.addComponent<Button>();
        keyButton.audioSource = clickRef;
        keyButton.onClick.add([digit] { keyTapped(digit); });
        SceneObject& label = engine.createObject("Digit", &key);
        element(label, {kKeySize, kKeySize}, {0, 4});
        words(label, std::to_string(digit), 60);
    }

    SceneObject& close = engine.createObject("Close", &panel);
    // Wholly inside the panel's top right corner.
    element(close, {110, 110}, {-78, -78}, {1, 1}, {1, 1});
    close.addComponent<Image>().sprite = picture(engine, "art/shell/close.svg");
    auto& closeButton = close.addComponent<Button>();
    closeButton.audioSource = clickRef;
    closeButton.onClick.add([] { finish(false); });
}

}  // namespace

void GrownUpGate::ask(std::function<void()> passed, std::function<void()> left) {
    Engine* engine = Engine::currentOrNull();
    if (!engine || isOpen()) {
        if (left) left();
        return;
    }
    engine->system<GrownUpGateSystem>();
    GateState& s = state();
    s = GateState{};
    // Three different numbers: a pattern a child taps at random (the same key thrice, a row)
    // never passes more often than any other.
    Random& random = Platform::random();
    while (s.digits.size() < static_cast<size_t>(kDigits)) {
        int d = random.range(0, 10);
        if (std::find(s.digits.begin(), s.digits.end(), d) == s.digits.end()) s.digits.push_back(d);
    }
    s.passed = std::move(passed);
    s.left = std::move(left);
    build(*engine);
    Log::info("Grown-up gate: asked");
}

void GrownUpGate::openLink(const std::string& url) {
    ask([url] {
        Platform::LinkPass pass;
        Platform::openUrl(url);
    });
}

bool GrownUpGate::isOpen() { return static_cast<bool>(state().root); }

const std::vector<int>& GrownUpGate::askedDigits() { return state().digits; }

SceneObject* GrownUpGate::root() { return state().root.get(); }

const char* GrownUpGate::numberWord(int digit) { return digit >= 0 && digit <= 9 ? kWords[digit] : ""; }

void GrownUpGateSystem::step(Engine& engine) {
    GateState& s = state();
    if (!s.root) {
        // Its objects went away with another engine (a test's fresh start): nothing was opened.
        if (!s.digits.empty()) s = GateState{};
        return;
    }
    if (auto* scaler = s.root->getComponent<CanvasScaler>()) fitToWindow(engine, *scaler);
    if (engine.input().backKeyPressedThisFrame()) {
        engine.input().consumeBackKey();  // the back key closes the gate; the ads and the scene never hear it
        finish(false);
    }
}

}  // namespace engine
