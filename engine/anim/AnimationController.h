#pragma once
// An animation controller: plays the states of an object, one at a time. A state is a clip of
// the controller's list, named by the clip's name.
//
// Scene fields: "clips" (content paths of clips, in order), "defaultState" (a state name; empty:
// the first clip), "speed" (1 = as authored), "unscaledTime" (false: runs on scaled time and
// stops while the time scale is 0; true: runs on real time).
//
// Timing, at a fixed frame time: a state played in frame N (or between frames N and N + 1) is at
// time 0 in frame N and advances by the frame's time in each later frame, stepped in the
// animation phase (after tweens and physics): a 1 s clip played in frame N ends in frame N + 60.
// Each step writes the clip's values at the state's time, then calls the events whose time was
// reached. A clip that does not loop holds its last values after its end and stops writing.
//
// The initial values are the values of everything any clip of the list animates, taken when the
// controller is first enabled. Entering a state sets every value that the new clip does not
// animate back to its initial value, so each state plays over the same starting pose.
//
// Enabling the controller starts the default state from its beginning; disabling it stops the
// stepping and leaves every value as it is. Events may play states, disable the controller and
// destroy objects (the rest of that step is then skipped).

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Reflection.h"

namespace engine {

class AnimationController : public Component {
public:
    static void reflect(ClassBuilder<AnimationController>& c);

    // ---- the states ----
    // The clip list, in the order of the scene file ("the first clip" is clips().front()).
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
    // Replaces the list (objects built in code); initial values of newly animated things are taken now.
    void setClips(std::vector<std::shared_ptr<const AnimationClip>> clips);
    const std::string& defaultState() const { return defaultState_; }
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    bool hasState(const std::string& name) const { return findClip(name) != nullptr; }
    const AnimationClip* findClip(const std::string& name) const;

    // ---- playing ----
    // Plays the state `name` from its beginning; asking for the state that is already current
    // continues it (a finished state stays finished). An unknown name logs a warning once and
    // changes nothing. Does nothing while the controller is not active and enabled.
    void play(const std::string& name);
    // Plays `name` from its beginning even when it is the current state.
    void playFromStart(const std::string& name);
    // Writes the initial values back at once and goes to the default state at time 0.
    void reset();

    // The current state's name ("" when there is none: no clips).
    const std::string& currentState() const;
    const AnimationClip* currentClip() const { return current_; }
    // Seconds into the current state (within the loop for a looping clip).
    float stateTime() const { return static_cast<float>(time_); }
    // A state that does not loop has reached its end.
    bool isFinished() const { return finished_; }

    float speed = 1;
    bool unscaledTime = false;

    // ---- hooks ----
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

    // One step of `seconds` (scaled or real, as the controller asks), called by AnimationSystem.
    void advance(float seconds);

private:
    struct InitialChannel {
        std::string path;
        AnimChannel channel;
        float value;
    };
    struct InitialSprite {
        std::string path;
        std::shared_ptr<const Sprite> sprite;
    };
    struct InitialActive {
        std::string path;
        bool active;
    };

    void enterState(const AnimationClip* clip);
    void captureInitialValues();
    void restoreInitialValues(const AnimationClip* except);
    // Writes the current clip's values at `time_`.
    void applyPose();
    // Calls the events with from < time <= to; false when the controller must stop this step.
    bool fireEvents(double from, double to);
    SceneObject* target(const std::string& path);
    const AnimationClip* defaultClip() const;

    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::string defaultState_;

    const AnimationClip* current_ = nullptr;
    double time_ = 0;              // double: sums of many frame times stay exact enough
    double eventsDoneUntil_ = -1;  // events up to this clip time have been called
    long startFrame_ = -1;
    bool finished_ = false;
    bool finalPoseWritten_ = false;
    unsigned stateSerial_ = 0;  // grows with every state entry; lets event loops notice a change

    bool captured_ = false;
    std::vector<InitialChannel> initialChannels_;
    std::vector<InitialSprite> initialSprites_;
    std::vector<InitialActive> initialActives_;

    std::unordered_map<std::string, Ref<SceneObject>> targets_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine
