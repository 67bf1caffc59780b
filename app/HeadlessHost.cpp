#include <cstdio>
#include <memory>

#include "app/Hosts.h"
#include "app/Session.h"
#include "app/StopSignals.h"
#include "app/TerminalText.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"

namespace playhouse::app {

int runHeadless(engine::Engine& engine, const AppOptions& options) {
    Session session(engine, options);
    std::string error;
    if (!session.prepare(error) || !session.loadStartScene(error)) {
        printError(error);
        return 1;
    }
    // Only the last frame is seen, so only the last frame is drawn (visibility is kept up every
    // frame without drawing). It draws in its own drawing phase, before its end of frame
    // switches to a scene it asked for.
    std::unique_ptr<engine::OffscreenTarget> target;
    auto drawFromNowOn = [&] {
        target = std::make_unique<engine::OffscreenTarget>(engine.screen().width, engine.screen().height);
        engine.system<engine::DrawingSystem>().setTarget(target.get());
    };
    // A dump gives the rectangles UI elements were drawn in: it wants the last frame drawn too.
    const bool wantsPicture = !options.screenshot.empty() || !options.dump.empty();
    while (!session.finished()) {
        if (stopSignalReceived()) {
            session.appChanged(AppChange::Close);
            break;
        }
        if (wantsPicture && !target && session.nextFrameIsLast()) drawFromNowOn();
        session.stepFrame();
    }
    if (wantsPicture && !target) {
        // The game asked to quit before the last frame: the picture is of the state it left.
        drawFromNowOn();
        engine.system<engine::DrawingSystem>().drawFrame();
    }
    if (target) engine.system<engine::DrawingSystem>().setTarget(nullptr);
    if (!session.finish(target.get(), error)) {
        printError(error);
        return 1;
    }
    return 0;
}

}  // namespace playhouse::app
