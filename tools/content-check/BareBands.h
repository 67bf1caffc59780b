#pragma once
// A check of a landscape screen drawn with pictures of the world (a "Background" picture and what
// stands on it) on the screens of real phones and tablets: the view shows the place's own
// pictures from edge to edge. Where no picture is drawn the camera's bare colour shows, a plain
// band beside the place that looks broken to a child and a parent.
//
// Looks at the first view (the camera as the scene left it) and, in a place that pans, at both
// ends of the pan. Each column of the view where some pixel is drawn by no picture is bare; each
// run of bare columns is one fault naming the place, the screen shape, the view and where the
// band lies.

#include <string>
#include <vector>

#include "tools/content-check/ScreenShapes.h"

namespace engine {
class Engine;
}

namespace playhouse::contentcheck {

// True for a scene whose view is drawn with pictures of the world: it has a "Background" picture.
bool isDrawnInTheWorld(engine::Engine& engine);

// The bare bands of the view on `shape` (the engine's screen must have its size). Moves the
// camera to look at both ends of a pan, and puts it back.
std::vector<std::string> bareBands(engine::Engine& engine, const std::string& place, const ScreenShape& shape);

}  // namespace playhouse::contentcheck
