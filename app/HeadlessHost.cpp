#include <cstdio>

#include "app/Hosts.h"
#include "app/Session.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"

namespace playhouse::app {

int runHeadless(engine::Engine& engine, const AppOptions& options) {
    Session session(engine, options);
    std::string error;
    if (!session.prepare(error) || !session.loadStartScene(error)) {
        std::fprintf(stderr, "playhouse: %s\n", error.c_str());
        return 1;
    }
    while (!session.finished()) session.stepFrame();

    // Only the last frame is seen, so only the last frame is drawn (visibility is kept up every
    // frame without drawing).
    std::unique_ptr<engine::OffscreenTarget> target;
    if (!options.screenshot.empty()) {
        target = std::make_unique<engine::OffscreenTarget>(engine.screen().width, engine.screen().height);
        auto& drawing = engine.system<engine::DrawingSystem>();
        drawing.setTarget(target.get());
        drawing.drawFrame();
        drawing.setTarget(nullptr);
    }
    if (!session.finish(target.get(), error)) {
        std::fprintf(stderr, "playhouse: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace playhouse::app
