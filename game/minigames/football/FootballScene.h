#pragma once
// The football penalty game, on the main camera's object of the scene "FootBall".
//
// A tap in the upper screen kicks the ball (FootballScript): it flies straight at the point,
// shrinking, and from there falls under gravity. Posts, the keeper's body, the goal trigger and
// the ground carry FootballCollision. Two seconds after the ball touches the ground the kick
// is over: a goal (the ball entered the goal and the keeper did not touch it first) plays
// applause, anything else costs a life; the ball is put back for the next kick. The keeper is
// one of `characters`, chosen at random; it walks a step along the goal line.
//
// The reset acts once per kick: it is armed when the falling starts, at the kick's target
// height or earlier when the keeper or a post stops the ball in its flight.

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace playhouse {

class FootballScene : public engine::Component {
public:
    bool goal = false;
    bool shouldHit = false;  // a kick may start
    engine::Ref<engine::SceneObject> football;  // named "football"
    engine::Ref<engine::SceneObject> ind;       // the hint, hidden after the first kick
    std::vector<engine::Ref<engine::SceneObject>> poles;
    engine::Ref<engine::SceneObject> healthBar;
    std::vector<engine::Ref<engine::SceneObject>> lifes;
    std::vector<engine::Ref<engine::SceneObject>> characters;  // the possible keepers, inactive
    std::vector<engine::Ref<engine::Collider2D>> hitColliders;  // touched during this kick
    engine::Ref<engine::SceneObject> activeCharacterBody;
    engine::Ref<engine::SceneObject> character;  // the keeper in play
    engine::Ref<engine::SceneObject> tryAgainPanel;
    // The kick is ready to be scored: the reset acts only while this is set.
    bool check = false;

    // The music of this game among the settings panel's music sources.
    static constexpr int kMusicIndex = 3;

    static void reflect(engine::ClassBuilder<FootballScene>& c);
    // The one on the main camera of the current scene, or nullptr.
    static FootballScene* onMainCamera();

    void onStart() override;

    void ResetBall();
    void CheckHealth();

    // The body of a keeper: its first child's first child.
    static engine::SceneObject* bodyOf(engine::SceneObject& keeper);

private:
    void setCollidersEnabled();

    engine::Vec3 footBallOriginalPos;
};

}  // namespace playhouse
