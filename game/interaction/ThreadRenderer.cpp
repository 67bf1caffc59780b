/*
 * Copies the world positions of a chain of objects into a line renderer, once at start and then
 * every frame. The renderer is looked up lazily and cached, and the number of points is fixed at
 * start.
 */
#include "game/interaction/ThreadRenderer.h"

#include "engine/core/Log.h"

namespace playhouse {

void ThreadRenderer::reflect(engine::ClassBuilder<ThreadRenderer>& c) {
    c.field("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints);
}

engine::LineRenderer* ThreadRenderer::lineRenderer() {
    if (!myThreadRenderer) myThreadRenderer = sceneObject().getComponent<engine::LineRenderer>();
    return myThreadRenderer.get();
}

void ThreadRenderer::onStart() {
    // Later loops trust this count, so the list must not become shorter after start.
    length = static_cast<int>(arrayOfThreadPoints.size());
    if (!lineRenderer()) {
        engine::Log::error("ThreadRenderer of \"" + sceneObject().path() + "\" needs a LineRenderer on its object");
        return;
    }
    myThreadRenderer->setPositionCount(length);
    followPoints();
}

void ThreadRenderer::frameStep() { followPoints(); }

void ThreadRenderer::followPoints() {
    engine::LineRenderer* line = myThreadRenderer.get();
    // Without a renderer, onStart has already logged the error, so each frame leaves quietly.
    if (!line) return;
    for (int i = 0; i < length; ++i) {
        engine::SceneObject* point = arrayOfThreadPoints[static_cast<size_t>(i)].get();
        // An empty point is skipped and its vertex keeps its last position.
        if (point) line->setPosition(i, point->worldPosition());
    }
}

PLAYHOUSE_REGISTER_COMPONENT(ThreadRenderer)

}  // namespace playhouse
