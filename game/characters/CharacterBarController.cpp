/*
 * Runs a strip of standing points below the room with two timed slides and a set of touch
 * handlers. onStart lays the strip out, records its closed position and ends in ClosePanel; after
 * that the panel button picks OpenPanel or ClosePanel. The member `stop` is false only from the
 * end of an opening to the start of the next closing, and only then can a press scroll the strip
 * or push its characters aside. CameraController::stop and ItemMover::selectedItem are shared with
 * the view pan and the item drag, so a change to either here also affects those.
 */
#include "game/characters/CharacterBarController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshSprite.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterManager.h"
#include "game/core/AnimationStates.h"
#include "game/core/ItemMover.h"
#include "game/core/MainScript.h"
#include "game/interaction/AttacherObjects.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse {

engine::Ref<CharacterBarController> CharacterBarController::instance;

namespace {
const bool resetRegistered = engine::StaticReset::add([] { CharacterBarController::instance.reset(); });

// The bar, camera, button and character scale slides all use this one duration, which is why the
// completion of the camera slide alone can stand for the end of them all.
constexpr float kSlideTime = 0.8f;
constexpr float kMakeRoomTime = 0.25f;
// The first opening shows that the bar scrolls: from far left to the right, then home.
constexpr float kShowcaseStartX = -4.18f;
// With scroll limits of -7 and 7 the showcase runs from -4.18 to 3.69 and then to 0; with limits
// of -2 and 2 it runs from -2 to 2 and then to 0.
constexpr float kShowcaseRightX = 3.69f;
constexpr float kShowcaseRightTime = 2;
constexpr float kShowcaseHomeTime = 1;
// The bar's local z under the camera (at z -10): world z 0, where touch points lie.
constexpr float kBarLocalZ = 10;
// Used in place of a distance, so a free point farther away than this would lose to a taken one.
// Standing points have to lie closer than that to whatever is dragged.
constexpr float kOccupied = 100;

// Gives null for a missing point, an empty one, or one whose first child has no CharacterManager,
// so callers need only one check.
CharacterManager* characterOn(engine::SceneObject* point) {
    engine::SceneObject* first = point ? point->child(0) : nullptr;
    return first ? first->getComponent<CharacterManager>() : nullptr;
}

// Sprites and mesh sprites are gathered separately because a character may be drawn with both;
// changing only one kind would leave its parts on different layers.
void sortOnLayer(engine::SceneObject& root, const std::string& layer) {
    for (engine::SpriteRenderer* r : root.getComponentsInChildren<engine::SpriteRenderer>())
        r->sortingLayerName = layer;
    for (engine::MeshSprite* m : root.getComponentsInChildren<engine::MeshSprite>()) m->sortingLayerName = layer;
}

// Switches the PlacingObjectData component on the character itself. The areas on its hands and
// body are handled through their colliders in onStart. A character without the component is left
// alone.
void setOwnAreaEnabled(engine::SceneObject& character, bool enabled) {
    if (PlacingObjectData* own = character.getComponent<PlacingObjectData>()) own->setEnabled(enabled);
}

// Keeps `x` within [lo, hi]; when the bar is narrower than the view the limits cross, and the
// bar is then pinned at `lo` (never undefined, never jumping between the two).
float clampedToLimits(float x, float lo, float hi) {
    // Example: half a view of 10 and a bar 16 wide laid out at 0 give lo = 10 - 8 = 2 and hi = 8 -
    // 10 = -2. The bar stays at 2, spanning -6 to 10, with its right end on the view's right edge.
    if (lo > hi) return lo;
    return x < lo ? lo : (x > hi ? hi : x);
}
}  // namespace

// myBarRenderer is public but not registered, because onStart fills it from the bar's own object.
void CharacterBarController::reflect(engine::ClassBuilder<CharacterBarController>& c) {
    c.field("firstTimeOpen", &CharacterBarController::firstTimeOpen)
        .field("isScrollingOff", &CharacterBarController::isScrollingOff)
        .field("isCharacterPanelOpen", &CharacterBarController::isCharacterPanelOpen)
        .field("isAutoGetStandingPoints", &CharacterBarController::isAutoGetStandingPoints)
        .field("arrayOfStandingPoints", &CharacterBarController::arrayOfStandingPoints)
        .field("CharacterScalingUpFactor", &CharacterBarController::CharacterScalingUpFactor)
        .field("CharacterScalingDownFactor", &CharacterBarController::CharacterScalingDownFactor)
        .field("MakeScalingUpFactor_CharacterScale", &CharacterBarController::MakeScalingUpFactor_CharacterScale)
        .field("characterPanelTransform", &CharacterBarController::characterPanelTransform)
        .field("ButtonYPositionWithHiddenPanel", &CharacterBarController::ButtonYPositionWithHiddenPanel)
        .field("ButtonYPositionWithShowingPanel", &CharacterBarController::ButtonYPositionWithShowingPanel)
        .method("PanelButtonFunction", &CharacterBarController::PanelButtonFunction)
        .method("OpenPanel", &CharacterBarController::OpenPanel)
        .method("ClosePanel", &CharacterBarController::ClosePanel)
        .method("OnTouchEnded", &CharacterBarController::OnTouchEnded)
        .method("CalculatePositionsData", &CharacterBarController::CalculatePositionsData);
}

void CharacterBarController::onCreated() { instance = this; }

// Touch handlers follow the active state of the object, so a closed, inactive bar hears no
// touches. The button click is hooked in onStart instead, since it must reach the bar while it is
// inactive in order to open it.
void CharacterBarController::onEnabled() {
    MainScript::TouchBegin.add(this, &CharacterBarController::OnTouchBegin);
    MainScript::TouchMoved.add(this, &CharacterBarController::OnTouchMoved);
    MainScript::TouchEnded.add(this, &CharacterBarController::OnTouchEnded);
}

void CharacterBarController::onDisabled() {
    MainScript::TouchBegin.remove(this, &CharacterBarController::OnTouchBegin);
    MainScript::TouchMoved.remove(this, &CharacterBarController::OnTouchMoved);
    MainScript::TouchEnded.remove(this, &CharacterBarController::OnTouchEnded);
}

// Pairs with the click hook made in onStart; onDisabled must not remove it, or a closed bar could
// not be opened again.
void CharacterBarController::onDestroyed() {
    if (engine::Button* button = characterPanelButton.get())
        button->onClick.remove(this, &CharacterBarController::PanelButtonFunction);
}

void CharacterBarController::onStart() {
    myCamera = engine::Camera::main();
    myBarRenderer = sceneObject().getComponent<engine::SpriteRenderer>();
    if (!myCamera || !myBarRenderer) {
        engine::Log::error("CharacterBarController of \"" + sceneObject().path() +
                           "\" needs the main camera and a sprite renderer on its own object");
        return;
    }
    // Moves the bar to its closed height first; CalculatePositionsData then records that height.
    // In the other order the slides would aim at the place the bar had before layout.
    SetPanelRelatedSettings();
    CalculatePositionsData();

    // The points must be known before barCharacters() is first called below, as it reads nothing
    // else.
    if (isAutoGetStandingPoints) {
        arrayOfStandingPoints.clear();
        for (size_t k = 0; k < sceneObject().childCount(); ++k)
            arrayOfStandingPoints.emplace_back(sceneObject().child(k));
    }
    // barCharacters() lists only objects that have a CharacterManager, so the pointer needs no
    // check here, in OpenPanelFunctionality or in ClosePanel.
    for (engine::SceneObject* character : barCharacters()) {
        CharacterManager* manager = character->getComponent<CharacterManager>();
        manager->isInCharacterBar = true;
        if (MakeScalingUpFactor_CharacterScale)
            manager->originalScale = {CharacterScalingUpFactor, CharacterScalingUpFactor, 1};
    }
    sortOnLayer(sceneObject(), "Character_Layer");

    if (engine::SceneObject* panel = characterPanelTransform.get())
        characterPanelButton = panel->getComponent<engine::Button>();
    if (engine::Button* button = characterPanelButton.get()) {
        button->onClick.add(this, &CharacterBarController::PanelButtonFunction);
    } else {
        engine::Log::error("CharacterBarController of \"" + sceneObject().path() + "\": its panel button is missing");
    }
    // Nothing can be placed on a character's hands or body while it stands in the bar.
    for (PlacingObjectData* area : sceneObject().getComponentsInChildren<PlacingObjectData>(true))
        if (engine::Collider2D* collider = area->sceneObject().getComponent<engine::Collider2D>())
            collider->setEnabled(false);
    // The bar and the camera already are where this closing sends them. Their slides cover no
    // distance, but the camera's completion is still needed: 0.8 s later it turns the bar inactive
    // and the button usable.
    ClosePanel();
    // Its characters and its button are at their closed size and place from the first frame, so
    // nothing of them peeks out below the room while they would shrink and slide. (The bar itself
    // already lies below the room; it stays active until the closing ends, so that the characters
    // in it find their hands when they start.)
    for (engine::SceneObject* character : barCharacters()) engine::killTweens(*character, /*complete=*/true);
    if (engine::SceneObject* panel = characterPanelTransform.get()) engine::killTweens(*panel, /*complete=*/true);
    // Nothing the child sees slides during this first closing, so a swipe pans the view at once
    // instead of being swallowed for the length of a slide.
    releasePanLock();
}

// Half the view's width in world units: an orthographic size of 5 on a 1920 x 1080 screen gives 5
// * 1920 / 1080, about 8.89. The height check avoids a division by zero.
float CharacterBarController::halfViewWidth() const {
    const engine::Screen& screen = engine().screen();
    if (!myCamera || screen.height <= 0) return 0;
    return myCamera->orthographicSize * static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

// Limits for the bar's local x under the camera, chosen so that neither end of the bar comes
// inside the view. Example: half view 8, bar width 30, layout x 0 give 8 - 15 = -7 and 15 - 8 = 7.
// At 7 the bar's left end is at 7 - 15 = -8, exactly the view's left edge.
void CharacterBarController::computeScrollLimits() {
    float v = halfViewWidth();
    float x0 = layoutX_;
    float w = myBarRenderer->worldBounds().size.x;
    minimum_CameraX = v + (x0 - 0.5f * w);
    maximum_CameraX = x0 + 0.5f * w - v;
}

// Places the bar below the room and derives its height and scroll limits. Example: camera y 0,
// maxHeightFromCenter 5 and height 2 put the centre at 0 - 5 - 1 = -6, so the top edge is at -5.
void CharacterBarController::SetPanelRelatedSettings() {
    engine::SpriteRenderer* bar = myBarRenderer.get();
    engine::Camera* camera = myCamera.get();
    if (!bar || !camera) return;
    panelHeight = bar->worldBounds().size.y;
    engine::Vec3 p = sceneObject().worldPosition();
    float cameraY = camera->sceneObject().worldPosition().y;
    // Its top edge meets the lower edge of the background.
    sceneObject().setWorldPosition({p.x, cameraY - MainScript::maxHeightFromCenter - 0.5f * panelHeight, p.z});
    // Read after the move and kept from then on, because scrolling changes the bar's local x and
    // the limits must not drift with it.
    layoutX_ = sceneObject().localPosition().x;
    computeScrollLimits();
    // Resizes the bar to the view's width, then lays it out again with the new size. The flag is
    // cleared first, so the nested call cannot resize again or recurse further.
    if (isScrollingOff) {
        isScrollingOff = false;
        float drawnWidth = bar->drawMode == engine::SpriteDrawMode::Sliced ? bar->size.x
                           : bar->sprite                                   ? bar->sprite->worldSize().x
                                                                           : 0;
        float drawnHeight = bar->drawMode == engine::SpriteDrawMode::Sliced ? bar->size.y
                            : bar->sprite                                   ? bar->sprite->worldSize().y
                                                                            : 0;
        bar->drawMode = engine::SpriteDrawMode::Sliced;
        // Example at scale 1 and layout x 0: half view 8 and width 30 give a minimum of -7, so the
        // new width is 30 - 14 = 16, twice the half view. Both limits then become 0 and the bar
        // cannot scroll.
        bar->size = {drawnWidth + 2 * minimum_CameraX, drawnHeight};
        SetPanelRelatedSettings();
    }
}

// Must run while the bar is closed and the camera is at rest. Both slides aim at these recorded
// values and not at the current position, so a slide cut short leaves no lasting offset.
void CharacterBarController::CalculatePositionsData() {
    myCamera = engine::Camera::main();
    originalPositionY = sceneObject().localPosition().y;
    if (myCamera) cameraInitPositionY = myCamera->sceneObject().worldPosition().y;
}

std::vector<engine::SceneObject*> CharacterBarController::barCharacters() const {
    std::vector<engine::SceneObject*> found;
    for (const auto& point : arrayOfStandingPoints)
        if (CharacterManager* c = characterOn(point.get())) found.push_back(&c->sceneObject());
    return found;
}

void CharacterBarController::setPanelButtonInteractable(bool interactable) {
    if (engine::Button* button = characterPanelButton.get()) button->interactable = interactable;
}

// Brings the bar's characters to the state takeCharacter gives a newcomer: working scale, own area
// disabled, hands inactive.
void CharacterBarController::ScaleUpCharacter() {
    for (engine::SceneObject* character : barCharacters()) {
        engine::tweenScale(*character, CharacterScalingUpFactor, kSlideTime);
        setOwnAreaEnabled(*character, false);
        if (CharacterManager* manager = character->getComponent<CharacterManager>())
            for (auto& hand : manager->arrayOfHands)
                if (hand) hand->setActive(false);
    }
}

void CharacterBarController::ScaleDownCharacter() {
    for (engine::SceneObject* character : barCharacters())
        engine::tweenScale(*character, CharacterScalingDownFactor, kSlideTime);
}

// Because the completions are dropped, the caller has to set the button, the pan lock and new
// targets itself, as OpenPanel and ClosePanel do right after this call.
void CharacterBarController::stopSlides() {
    // An opening and a closing never run at once (the save service may close the bar while it
    // opens): the slides under way stop where they are, their completions never run.
    engine::killTweens(sceneObject());
    if (myCamera) engine::killTweens(myCamera->sceneObject());
    if (engine::SceneObject* panel = characterPanelTransform.get()) engine::killTweens(*panel);
}

void CharacterBarController::OpenPanel() {
    engine::Camera* camera = myCamera.get();
    if (!camera) return;
    stopSlides();
    // The button stays off until the last completion runs. That is 0.8 s for a usual opening, and
    // 0.8 + 2 + 1 = 3.8 s for the first one with its showcase.
    setPanelButtonInteractable(false);
    CameraController::stop = true;
    // Activating the object connects the touch handlers again, but `stop` is still true, so
    // presses are ignored until OpenPanelFunctionality.
    sceneObject().setActive(true);
    ScaleUpCharacter();
    if (engine::SceneObject* panel = characterPanelTransform.get())
        engine::tweenLocalPositionY(*panel, ButtonYPositionWithShowingPanel, kSlideTime);
    // The bar rises under the camera by as much as the camera sinks, so it ends at the same world
    // height. Example: height 2, bar at local y -6, camera at 0; afterwards local y is -4, the
    // camera is at -2, and the bar is still at world y -6.
    engine::tweenLocalPositionY(sceneObject(), originalPositionY + panelHeight, kSlideTime);
    // The showcase slide keeps within the scroll limits: on a wide screen its usual ends would
    // pull the bar's end into the view and show the room beside it.
    if (firstTimeOpen)
        sceneObject().setLocalPosition({clampedToLimits(kShowcaseStartX, minimum_CameraX, maximum_CameraX),
                                        sceneObject().localPosition().y, kBarLocalZ});
    engine::tweenPositionY(camera->sceneObject(), cameraInitPositionY - panelHeight, kSlideTime)
        .onComplete(*this, [this] {
            if (!firstTimeOpen) {
                OpenPanelFunctionality();
                return;
            }
            const float right = clampedToLimits(kShowcaseRightX, minimum_CameraX, maximum_CameraX);
            // firstTimeOpen is cleared only after the slide home. If stopSlides cuts the showcase
            // short, the next opening plays it again.
            engine::tweenLocalPositionX(sceneObject(), right, kShowcaseRightTime).onComplete(*this, [this] {
                engine::tweenLocalPositionX(sceneObject(), 0, kShowcaseHomeTime).onComplete(*this, [this] {
                    OpenPanelFunctionality();
                    firstTimeOpen = false;
                });
            });
        });
}

void CharacterBarController::releasePanLock() {
    // A slide may end while the drag controller holds a thing (and the pan lock with it): the
    // pan stays locked until that drag is over, so the view never slides under a dragged thing.
    if (!ItemMover::selectedItem && !ItemMover::stop) CameraController::stop = false;
}

// The end of every opening, with or without the showcase, and the only place where `stop` becomes
// false.
void CharacterBarController::OpenPanelFunctionality() {
    releasePanLock();
    stop = false;
    setPanelButtonInteractable(true);
    isCharacterPanelOpen = true;
    for (engine::SceneObject* character : barCharacters())
        character->getComponent<CharacterManager>()->isAllowToDrag = true;
}

// Presses and dragging out of the bar are blocked at once, while isCharacterPanelOpen stays as it
// was until the slide has ended. Without a camera nothing happens, since no completion could
// follow.
void CharacterBarController::ClosePanel() {
    engine::Camera* camera = myCamera.get();
    if (!camera) return;
    stopSlides();
    setPanelButtonInteractable(false);
    CameraController::stop = true;
    stop = true;
    for (engine::SceneObject* character : barCharacters())
        character->getComponent<CharacterManager>()->isAllowToDrag = false;
    for (AttacherObjects* tethered : sceneObject().getComponentsInChildren<AttacherObjects>())
        tethered->ResetAttacherObject();
    ScaleDownCharacter();
    if (engine::SceneObject* panel = characterPanelTransform.get())
        engine::tweenLocalPositionY(*panel, ButtonYPositionWithHiddenPanel, kSlideTime);
    engine::tweenLocalPositionY(sceneObject(), originalPositionY, kSlideTime);
    // The bar goes inactive only here, after the slide, so it remains visible on its way out. The
    // button is enabled last, when a new opening can start from a finished closing.
    engine::tweenPositionY(camera->sceneObject(), cameraInitPositionY, kSlideTime).onComplete(*this, [this] {
        releasePanLock();
        sceneObject().setActive(false);
        setPanelButtonInteractable(true);
        isCharacterPanelOpen = false;
    });
}

void CharacterBarController::PanelButtonFunction() {
    // A held character over the bar is taken in before the slide starts. OnTouchEnded also frees
    // the pan lock, but the OpenPanel or ClosePanel call that follows sets it again.
    if (ItemMover::selectedItem) OnTouchEnded();
    // `stop` is the right test because it is true once a closing has begun, and the button is off
    // during slides, so a click meets either a fully closed or a fully open bar.
    if (stop)
        OpenPanel();
    else
        ClosePanel();
}

// z is forced to 0, the plane the bar lies in, because barContains passes the full 3D point to the
// bounds test. Without a camera the result is the origin.
engine::Vec3 CharacterBarController::worldPointOfPointer() const {
    engine::Camera* camera = myCamera.get();
    if (!camera) return {};
    engine::Vec3 p = camera->screenToWorldPoint(engine().input().pointerPosition());
    return {p.x, p.y, 0};
}

bool CharacterBarController::barContains(engine::Vec3 worldPoint) const {
    engine::SpriteRenderer* bar = myBarRenderer.get();
    return bar && bar->worldBounds().contains(worldPoint);
}

// Falls back to the object's own position when there is no collider. Example: bar top at -5, feet
// at -6, collider centre at -4; the person counts as out of the bar.
bool CharacterBarController::bodyOverBar(const engine::SceneObject& person) const {
    engine::Vec3 at = person.worldPosition();
    if (auto* body = person.getComponent<engine::Collider2D>()) {
        engine::Vec3 middle = body->bounds().center;
        at = {middle.x, middle.y, at.z};
    }
    return barContains(at);
}

void CharacterBarController::OnTouchBegin(engine::Vec3 screenPosition) {
    engine::Camera* camera = myCamera.get();
    if (!camera) return;
    engine::Vec3 world = camera->screenToWorldPoint(screenPosition);
    location = {world.x, world.y, 0};
    if (stop) return;
    if (barContains(location)) {
        // The press now belongs to the bar. Even if the view pan also began with this press, it
        // stands still, because CameraController::OnTouchMoved returns early while this lock is
        // set.
        CameraController::stop = true;
        // Kept in screen units and converted again on each move with the camera as it then is, so
        // a camera that moved in between is not mistaken for a moving finger.
        TouchStartingPosition = engine().input().pointerPosition();
        PanelStartingPostion = sceneObject().localPosition();
        // The window may have changed its shape since the bar was laid out.
        computeScrollLimits();
        onTouchMove = true;
    }
}

void CharacterBarController::OnTouchMoved() {
    if (stop || !onTouchMove) return;
    location = worldPointOfPointer();
    // While something is held the bar never scrolls; only a character whose body is over the bar
    // makes the others move.
    if (engine::SceneObject* dragged = ItemMover::selectedItem.get()) {
        if (dragged->compareTag("Character") && bodyOverBar(*dragged)) makeRoomFor(*dragged);
        return;
    }
    // Scrolling pauses when the finger leaves the bar. The starting points are kept, so on return
    // the bar is again placed by the full distance from the press.
    if (!barContains(location)) return;
    currentTouchPosition = engine().input().pointerPosition();
    float startX = myCamera->screenToWorldPoint(TouchStartingPosition).x;
    // Example with limits -7 and 7: the bar started at 1, the press was at world x 2 and the
    // finger is now at 3.5, so x = 1 + 1.5 = 2.5.
    float x = clampedToLimits(PanelStartingPostion.x + (location.x - startX), minimum_CameraX, maximum_CameraX);
    engine::Vec3 local = sceneObject().localPosition();
    sceneObject().setLocalPosition({x, local.y, local.z});
}

// Moves the gap to the point nearest the dragged character. Example: points hold A, B and nothing,
// and the character is nearest point 0, so a = 0 and e = 2; A goes to point 1 and B to point 2.
// With a single gap, the next call finds a == e and moves nothing.
void CharacterBarController::makeRoomFor(engine::SceneObject& dragged) {
    const int count = static_cast<int>(arrayOfStandingPoints.size());
    // Taken points count here, since the one nearest the finger is usually the one to be emptied.
    int a = FindTheNearestChildPoint(&dragged);
    int e = 0;
    for (int k = 0; k < count; ++k) {
        engine::SceneObject* point = arrayOfStandingPoints[static_cast<size_t>(k)].get();
        if (point && point->childCount() == 0) {
            e = k;
            break;
        }
    }
    auto shift = [&](int from, int to) {
        engine::SceneObject* source = arrayOfStandingPoints[static_cast<size_t>(from)].get();
        engine::SceneObject* target = arrayOfStandingPoints[static_cast<size_t>(to)].get();
        if (!source || !target || source->childCount() == 0) return;
        engine::SceneObject* moved = source->child(0);
        moved->setParent(target, true);
        engine::tweenLocalPositionX(*moved, 0, kMakeRoomTime);
    };
    // Walks from the wanted point towards the gap, so a point can briefly hold two characters. The
    // next step takes child(0), which has to be the one that stood there first; a newcomer must
    // therefore come after it in child order.
    if (a < e)
        for (int k = a; k < e; ++k) shift(k, k + 1);
    else if (a > e)
        for (int k = a; k > e; --k) shift(k, k - 1);
}

// The scroll and the pan lock end on every release, before the checks that decide whether a
// character is taken in.
void CharacterBarController::OnTouchEnded() {
    onTouchMove = false;
    CameraController::stop = false;
    engine::SceneObject* dragged = ItemMover::selectedItem.get();
    if (!dragged || !dragged->compareTag("Character") || !bodyOverBar(*dragged)) return;
    takeCharacter(*dragged);
}

void CharacterBarController::takeCharacter(engine::SceneObject& character) {
    CharacterManager* manager = character.getComponent<CharacterManager>();
    if (!manager || arrayOfStandingPoints.empty()) return;
    // The drag controller's drop, 0.05 s later, then finds nothing to resolve.
    ItemMover::selectedItem.reset();
    sortOnLayer(character, "Character_Layer");
    character.detachToRoot();
    // The search runs after detaching, so if the character still hung under a standing point, that
    // point now counts as free and can be chosen again.
    int i = FindTheNearestChild_WithoutParent(&character);
    engine::SceneObject* point = arrayOfStandingPoints[static_cast<size_t>(i)].get();
    if (!point) return;
    character.setParent(point, false);
    character.setLocalPosition({0, 0, 0});
    character.setLocalScale({CharacterScalingUpFactor, CharacterScalingUpFactor, 1});
    manager->isInCharacterBar = true;
    playFirstClip(character);
    manager->StopLoopSound();
    for (auto& hand : manager->arrayOfHands) {
        engine::SceneObject* h = hand.get();
        if (!h) continue;
        engine::SceneObject* handPoint = h->child(0);
        // The path is hand, then its first child as the holding point, then that point's first
        // child as the held thing. The thing is reset before the hand is turned off, because
        // whatever stays below the hand goes inactive with it.
        if (engine::SceneObject* held = handPoint ? handPoint->child(0) : nullptr) {
            if (Interactable* thing = held->getComponent<Interactable>()) {
                thing->StopLoopSound();
                thing->ResetMe();
            }
        }
        h->setActive(false);
    }
    setOwnAreaEnabled(character, false);
}

int CharacterBarController::FindTheNearestChildPoint(engine::SceneObject* objectDragged) {
    return nearestStandingPoint(objectDragged, /*freeOnly=*/false);
}

int CharacterBarController::FindTheNearestChild_WithoutParent(engine::SceneObject* objectDragged) {
    return nearestStandingPoint(objectDragged, /*freeOnly=*/true);
}

// Example with freeOnly: distances 3 (taken), 5 and 4 become 100, 5 and 4, so the result is 2. On
// a tie the lower index wins, since only a strictly smaller distance replaces the best.
int CharacterBarController::nearestStandingPoint(engine::SceneObject* objectDragged, bool freeOnly) const {
    if (!objectDragged) return 0;
    engine::Vec3 position = objectDragged->worldPosition();
    int result = 0;
    float best = 0;
    for (size_t k = 0; k < arrayOfStandingPoints.size(); ++k) {
        engine::SceneObject* point = arrayOfStandingPoints[k].get();
        const bool occupied = !point || (freeOnly && point->childCount() > 0);
        float d = occupied ? kOccupied : engine::Vec3::distance(point->worldPosition(), position);
        // The first point is accepted without comparison, because the initial 0 in `best` is not a
        // real distance and nothing could beat it.
        if (k == 0 || d < best) {
            best = d;
            result = static_cast<int>(k);
        }
    }
    return result;
}

PLAYHOUSE_REGISTER_COMPONENT(CharacterBarController)

}  // namespace playhouse
