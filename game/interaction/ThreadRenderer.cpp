/*
 * Copies the world positions of the thread's points into a line renderer, once at the start and
 * then every frame. The start fixes the number of line positions, and each later update writes
 * within that number. A slack thread replaces its two points with a sampled curve; other threads
 * use one line position per point.
 */
#include "game/interaction/ThreadRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace playhouse {

namespace {
constexpr int kSlackSegments = 16;
constexpr float kMostBow = 0.25f;
}  // namespace

void ThreadRenderer::reflect(engine::ClassBuilder<ThreadRenderer>& c) {
    c.field("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints).field("bend", &ThreadRenderer::bend);
}

engine::LineRenderer* ThreadRenderer::lineRenderer() {
    if (!myThreadRenderer) myThreadRenderer = sceneObject().getComponent<engine::LineRenderer>();
    return myThreadRenderer.get();
}

void ThreadRenderer::onStart() {
    // Read once: points added later are not drawn, and the list must not become shorter, because
    // followPoints indexes it by this count. Before the start it is 0, so nothing counts as slack.
    length = static_cast<int>(arrayOfThreadPoints.size());
    if (!lineRenderer()) {
        engine::Log::error("ThreadRenderer of \"" + sceneObject().path() + "\" needs a LineRenderer on its object");
        return;
    }
    // Sixteen segments need 17 positions. followPoints asks isSlack again each time, so bend must
    // not change between zero and above zero after this.
    myThreadRenderer->setPositionCount(isSlack() ? kSlackSegments + 1 : length);
    followPoints();
}

void ThreadRenderer::frameStep() { followPoints(); }

// The finite test keeps a NaN or infinite bend out of the curve; such a thread is drawn straight.
bool ThreadRenderer::isSlack() const { return length == 2 && std::isfinite(bend) && bend > 0; }

void ThreadRenderer::followPoints() {
    engine::LineRenderer* line = myThreadRenderer.get();
    if (!line) return;
    if (isSlack()) {
        engine::SceneObject* first = arrayOfThreadPoints[0].get();
        engine::SceneObject* last = arrayOfThreadPoints[1].get();
        if (!first || !last) return;
        const engine::Vec3 a = first->worldPosition(), b = last->worldPosition();
        const engine::Vec3 along = b - a;
        const float span = std::sqrt(along.x * along.x + along.y * along.y);
        // Sideways, in the picture's plane; a thread with no length has no side.
        const engine::Vec3 side = span > 1e-4f ? engine::Vec3{-along.y / span, along.x / span, 0} : engine::Vec3{};
        // With bend 0.1, a span of 2 bows by 0.2, while a span of 4 would give 0.4 and is held at
        // 0.25.
        const float bow = std::min(bend * span, kMostBow);
        for (int i = 0; i <= kSlackSegments; ++i) {
            const float t = static_cast<float>(i) / kSlackSegments;
            // One full sine wave: full bow at a quarter of the way, zero in the middle, full bow
            // to the other side at three quarters. It is zero at both ends, so the line still
            // meets its points.
            const float s = bow * std::sin(2 * std::numbers::pi_v<float> * t);
            line->setPosition(i, a + along * t + side * s);
        }
        return;
    }
    for (int i = 0; i < length; ++i) {
        engine::SceneObject* point = arrayOfThreadPoints[static_cast<size_t>(i)].get();
        // A missing point leaves its line position at the last value written.
        if (point) line->setPosition(i, point->worldPosition());
    }
}

PLAYHOUSE_REGISTER_COMPONENT(ThreadRenderer)

}  // namespace playhouse
