#pragma once
// What physics reads from the renderers of engine/render: the picture a collider is shaped
// after, and the drawing order that decides which collider a press lands on.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Sprite;

// The sprite of the sprite renderer on `object` itself, or nullptr.
const Sprite* spriteOn(const SceneObject& object);
// The rectangle the sprite renderer on `object` draws, in the object's local units; false when
// it has none (or no sprite).
bool drawnRectOn(const SceneObject& object, Vec2& center, Vec2& size);

// Where an object's picture sits in the drawing order.
struct DrawingRank {
    bool drawn = false;          // false when neither the object nor a parent draws anything
    int layerRank = 0;           // sorting layer, back to front
    int order = 0;               // sorting order within the layer
    std::vector<int> hierarchy;  // sibling indices from the root: later draws on top on equal places
};

// The rank of the active, enabled renderer on `object`, or failing that on its nearest parent
// with one (an object without any ranks by its own place in the hierarchy).
DrawingRank drawingRankOf(const SceneObject& object);
// True when `a` is drawn above `b`.
bool drawnAbove(const DrawingRank& a, const DrawingRank& b);

}  // namespace engine
