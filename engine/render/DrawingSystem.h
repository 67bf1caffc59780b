#pragma once
// The drawing system: the last phase of a frame before its end (FramePhase::Drawing).
//
// Each frame, in this order:
//  1. inverse kinematics: every active IkCCD2D solves its chain, in hierarchy order;
//  2. visibility: each active and enabled renderer with content whose world bounds overlap the
//     main camera's view is visible; a renderer that became visible reports onBecameVisible,
//     one that stopped being visible (it left the view, or was disabled or deactivated) reports
//     onBecameInvisible, to every component of its object, after all renderers were checked;
//  3. drawing, when a target is set: the target is cleared to the main camera's background
//     colour, the world's renderers are drawn in drawing order (Renderer.h), then the screen
//     drawers: first the canvas stage (UI canvases), then the overlay stage (full-screen
//     overlays such as the fade), each stage in increasing order (a drawer's order may be read
//     every frame), equal orders in the order they were added.
// Without a main camera nothing of the world is drawn (the target is cleared to black); the
// screen drawers still draw. The target should have the engine's screen size (the host keeps
// them equal); the camera's view height fills the target's height.
//
// Reached through engine.system<DrawingSystem>(). Main thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Draw2D.h"
#include "engine/render/WorldView.h"

namespace engine {

class Renderer;
class RenderTarget;
class IkCCD2D;

enum class ScreenStage { Canvas, Overlay };

class DrawingSystem : public EngineSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Drawing;

    using ScreenDrawer = std::function<void(Draw2D&)>;

    explicit DrawingSystem(Engine& engine);

    // Where frames are drawn (not owned; nullptr = visibility only). The host sets it.
    void setTarget(RenderTarget* target) {
        target_ = target;
        rasteriseAhead_ = true;
    }
    RenderTarget* target() const { return target_; }

    void step(Engine& engine) override;
    void onSceneChanged(Engine& engine) override;
    void onComponentEnabled(Component& component) override;
    void onComponentDisabled(Component& component) override;

    // Draws the current state into the target now (steps 3 only; benchmarks and tools). The
    // first frame drawn into a target, and the first after a scene change, first frees every
    // texture it does not draw (what the place before showed) and rasterises every picture it
    // will draw on worker threads (ParallelRaster.h).
    void drawFrame();

    // Adds a drawer called every drawn frame after the world (see the order above) while `owner`
    // is alive. The drawer must not create or destroy objects, and must draw the same when
    // called twice: a frame that rasterises ahead calls it once more first, to see which
    // pictures it draws (those without a texture yet are not drawn then). Returns an id for
    // removal.
    int addScreenDrawer(const Tracked& owner, ScreenStage stage, int order, ScreenDrawer drawer);
    // The same with an order asked for every time drawers are ordered, for owners whose order
    // changes while they draw (it is only asked while `owner` is alive).
    int addScreenDrawer(const Tracked& owner, ScreenStage stage, std::function<int()> order, ScreenDrawer drawer);
    void removeScreenDrawer(int id);
    // The ids of the screen drawers of live owners in the order they draw, first drawn first.
    std::vector<int> screenDrawersInOrder() const;

    // The active and enabled renderers in drawing order, back to front.
    std::vector<Renderer*> renderersInDrawingOrder() const;
    // The view of the last drawn frame.
    const WorldView& lastView() const { return view_; }

private:
    struct ScreenDrawerEntry {
        int id;
        std::shared_ptr<Life> owner;
        ScreenStage stage;
        std::function<int()> order;
        ScreenDrawer drawer;
    };

    void collect(std::vector<Renderer*>& renderers, std::vector<IkCCD2D*>* solvers) const;
    void updateVisibility(const std::vector<Renderer*>& renderers);
    void warnAboutUnknownLayer(const std::string& name);
    // Everything of a frame into the target, between its beginFrame and endFrame.
    void drawEverything();

    Engine& engine_;
    // The active and enabled renderers, kept up to date by the engine's enabled and disabled
    // notices so the frame needs no search of the scene (drawing walks the tree for its order).
    std::vector<Renderer*> enabled_;
    std::vector<IkCCD2D*> solvers_;  // enabled, in no order
    static std::vector<int> hierarchyPlace(const SceneObject& object, const std::vector<SceneObject*>& roots);
    RenderTarget* target_ = nullptr;
    bool rasteriseAhead_ = true;
    WorldView view_;
    long frame_ = 0;
    std::vector<Ref<Renderer>> visible_;
    std::vector<ScreenDrawerEntry> screenDrawers_;
    int nextDrawerId_ = 1;
    std::set<std::string> reportedLayers_;
};

}  // namespace engine
