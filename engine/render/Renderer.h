#pragma once
// The base of everything drawn in the world: sprite renderers, mesh sprites, line renderers
// (and the particle systems of engine/particles).
//
// Drawing order (the drawing system, back to front): sorting layers "Default",
// "Character_Layer", "Drag", "Drag_Layer" (engine/core/Layers.h; an unknown name draws as
// "Default"), then within a layer increasing `sortingOrder`; equal places keep hierarchy order
// (parents before children, earlier siblings first). UI canvases draw above every layer.
//
// Scene fields: "sortingLayerName", "sortingOrder", "color". Game code reads and writes them
// directly; a change shows in the next drawn frame.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class Draw2D;
struct WorldView;

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Tint of what is drawn (multiplies the picture's colours; alpha fades it).
    Color color = Color::white();

    static void reflect(ClassBuilder<Renderer>& c);

    // The world-space box the renderer covers now.
    virtual Bounds worldBounds() const;
    // False when there is nothing to draw (no sprite, no points): never visible then.
    virtual bool hasContent() const { return false; }
    // Draws in the world view. Called by the drawing system in drawing order, only while the
    // renderer is active and enabled; must not create or destroy objects.
    virtual void draw(Draw2D& /*draw*/, const WorldView& /*view*/) {}
    // The size in target pixels of the largest picture it draws (by default its world bounds).
    // A renderer drawn larger than kMaxDrawnPixels (or not a number) is not drawn: its pictures
    // would take gigabytes; the drawing system says so once.
    static constexpr float kMaxDrawnPixels = 16384;
    virtual float drawnPixels(const WorldView& view) const;

    // True while the renderer is active and enabled, has content and its world bounds overlap the
    // main camera's view; updated once a frame in the drawing phase, which then reports
    // onBecameVisible / onBecameInvisible to the components of its object.
    bool isVisible() const { return visible_; }
    // Back-to-front rank of the sorting layer.
    int sortingLayerRank() const;

    void onCreated() override;

private:
    friend class DrawingSystem;
    bool visible_ = false;
    bool reportedDrawnSize_ = false;
    long seenInFrame_ = -1;  // the drawing system's bookkeeping
    long enabledIndex_ = -1;  // place in the drawing system's list of enabled renderers
};

}  // namespace engine
