#pragma once
// A second, simpler kick of the football game that the scene does not use: a flick from below
// world y -3 to a point above it and below `endPos` throws the ball there in one 2-second hop,
// shrinking it, and puts it back when the hop ends. It shares nothing with FootballScene and
// takes no part in goal detection; its CheckHealth takes a life (nothing calls it).

#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class FootballMain : public engine::Component {
public:
    engine::Ref<engine::SceneObject> football;
    engine::Ref<engine::SceneObject> healthBar;
    std::vector<engine::Ref<engine::SceneObject>> lifes;
    engine::Ref<engine::SceneObject> endPos;  // its world y is the highest aim

    static constexpr float kThrowLineY = -3;
    static constexpr float kShrinkPerUnit = 0.1f;
    static constexpr float kMinScale = 0.1f;  // a long flick never shrinks the ball to nothing
    static constexpr float kFlightSeconds = 2;

    static void reflect(engine::ClassBuilder<FootballMain>& c);

    void onStart() override;
    void frameStep() override;
    void CheckHealth();

    bool throwAllowed() const { return throwBall; }

private:
    void Throw();

    bool startDrag = false;
    engine::Vec2 mouseOriginalPosition;
    engine::Vec3 footBallOriginalPos;
    engine::Vec2 loc;
    bool throwBall = false;
};

}  // namespace playhouse
