#pragma once
// The character bar: the strip at the bottom of a play scene that holds the characters which are
// not out in the scene, each standing at one of its standing points (a standing point holds its
// character as its first child).
//
// A UI button, the panel button, opens and closes it. Opening slides the bar up into view while
// the camera moves down by the bar's height, so the bar sits below the scene instead of covering
// it, and grows its characters to their working size; the first opening also slides the bar
// right and back once to show that it scrolls. While open, a press that starts on the bar with
// nothing picked up scrolls it sideways; a bar character dragged along the bar makes the others
// slide aside so that the free point follows the finger; a character released over the bar is
// taken by it (its hands turned off, what it held sent back).
//
// Layout it expects: the bar is a child of the main camera at local z 10 (the camera stays at
// z -10, so the bar lies at world z 0 where touch points are), with its picture's pivot at its
// centre; it therefore stays in view while the camera pans. Its object is inactive whenever the
// bar is closed, so it listens to touches only while open, opening or closing.
//
// A scene without a bar leaves `instance` empty, and characters then never go back to a bar.

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace playhouse {

class CharacterBarController : public engine::Component {
public:
    // The bar of the current scene; empty in a scene without one.
    static engine::Ref<CharacterBarController> instance;

    // ---- fields, in declaration order ----
    // The next opening plays the showcase slide.
    bool firstTimeOpen = true;
    // Make the bar exactly as wide as the view (sliced drawing) and stop it from scrolling.
    bool isScrollingOff = false;
    // True from the end of an opening to the end of the next closing.
    bool isCharacterPanelOpen = false;
    // Take the bar's direct children, in order, as the standing points.
    bool isAutoGetStandingPoints = false;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfStandingPoints;
    // Scale of a character in the open bar (also given to characters sent back to it).
    float CharacterScalingUpFactor = 0.7f;
    // Scale of a character in the closed bar.
    float CharacterScalingDownFactor = 0.1f;
    // At start make the bar's scale the original scale of every bar character, so that it keeps
    // the bar's size out in the scene.
    bool MakeScalingUpFactor_CharacterScale = false;
    // The panel button's object, and its local y with the bar closed and open.
    engine::Ref<engine::SceneObject> characterPanelTransform;
    float ButtonYPositionWithHiddenPanel = 0;
    float ButtonYPositionWithShowingPanel = 0;
    // The bar's own picture, taken at start.
    engine::Ref<engine::SpriteRenderer> myBarRenderer;

    static void reflect(engine::ClassBuilder<CharacterBarController>& c);

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onStart() override;
    void onDestroyed() override;

    // Click handler of the panel button: opens a closed bar, closes an open one. A drag in
    // progress is released onto the bar first.
    void PanelButtonFunction();
    void OpenPanel();
    // Also run by the save service before it records the scene.
    void ClosePanel();
    // Release handler: takes a character released over the bar.
    void OnTouchEnded();
    // Records the hidden positions of bar and camera.
    void CalculatePositionsData();
    // Index of the standing point nearest to `objectDragged` among the free ones (an occupied
    // point counts as 100 units away): point 0 when every point is occupied or there are none.
    int FindTheNearestChild_WithoutParent(engine::SceneObject* objectDragged);

    // ---- read by tests and the save service ----
    // The characters standing in the bar now (first children of the standing points), bar order.
    std::vector<engine::SceneObject*> barCharacters() const;
    // The bar ignores presses (closed, opening or closing).
    bool isIgnoringPresses() const { return stop; }
    float scrollMinimumX() const { return minimum_CameraX; }
    float scrollMaximumX() const { return maximum_CameraX; }
    float barHeight() const { return panelHeight; }

private:
    void OnTouchBegin(engine::Vec3 screenPosition);
    void OnTouchMoved();
    void SetPanelRelatedSettings();
    int FindTheNearestChildPoint(engine::SceneObject* objectDragged);
    // Index of the standing point nearest to `objectDragged` (0 when there is none); a missing
    // point, and with `freeOnly` a taken one, counts as 100 units away.
    int nearestStandingPoint(engine::SceneObject* objectDragged, bool freeOnly) const;
    void ScaleUpCharacter();
    void ScaleDownCharacter();
    void OpenPanelFunctionality();

    // The character dragged along the bar goes over the free point: the ones between slide over.
    void makeRoomFor(engine::SceneObject& dragged);
    void takeCharacter(engine::SceneObject& character);
    void setPanelButtonInteractable(bool interactable);
    void stopSlides();
    void releasePanLock();
    bool barContains(engine::Vec3 worldPoint) const;
    // Whether a person is over the bar as a child sees it: the middle of its body (its collider),
    // not its feet. Pulled up until its body is above the bar, it is out, though its feet may
    // still overlap the bar's top edge; carried down with its body over the bar, it goes in.
    bool bodyOverBar(const engine::SceneObject& person) const;
    engine::Vec3 worldPointOfPointer() const;
    float halfViewWidth() const;
    void computeScrollLimits();

    engine::Ref<engine::Button> characterPanelButton;
    engine::Ref<engine::Camera> myCamera;
    bool stop = true;
    engine::Vec3 location;
    bool onTouchMove = false;
    float panelHeight = 0;
    float originalPositionY = 0;
    float cameraInitPositionY = 0;
    float minimum_CameraX = 0;
    float maximum_CameraX = 0;
    engine::Vec3 TouchStartingPosition;
    engine::Vec3 currentTouchPosition;
    engine::Vec3 PanelStartingPostion;
    // The bar's local x as laid out at start: the middle of its scrolling range.
    float layoutX_ = 0;
};

}  // namespace playhouse
