#pragma once
// Things let go at the edge of a place. A thing held by one end can hang beyond the edge of what
// the camera can ever show (the finger at the screen's edge, the view panned as far as it goes);
// let go there it would lie out of sight, lost to the child.

namespace engine {
class SceneObject;
}

namespace playhouse {

// Moves `thing` sideways, as little as needed, so that all it draws lies within the world the
// camera can show (its pan limits and half its view's width, or its view when it cannot pan).
// Nothing changes for a thing already inside, or wider than that world, or without a camera.
void keepInSight(engine::SceneObject& thing);

}  // namespace playhouse
