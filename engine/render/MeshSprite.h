#pragma once
// A sprite drawn as a mesh that bends with bones: the parts of a skeletal figure (a character's
// body, arms and legs).
//
// The sprite's rectangle (its natural size, pivot at the object's position) is cut into a grid
// of `meshColumns` × `meshRows` cells. Without bones the mesh moves rigidly with its own
// object. With bones, each grid point is bound to its two nearest bones (distance to each bone's
// segment, see Bone2D; the nearer bone weighs far more) in the pose they have when the mesh
// sprite is created (the figure's rest pose in its scene file; for a mesh sprite built in code,
// when it is first drawn or rebind() is called), and then follows them: moving or turning a
// bone bends the parts of the picture near it. A bone that is destroyed makes the mesh fall back
// to moving with its own object. A mesh sprite on an object that is inactive at load is created
// only when first activated: a rig that shows such parts later calls rebind() on them at load,
// in its rest pose, and that binding is kept. A mesh that does not bend (on one bone, or its
// bones in their rest pose) is drawn as one parallelogram: it looks as its cells' triangles
// would, at a fraction of their cost.
//
// Scene fields: those of Renderer, and "sprite", "bones", "meshColumns", "meshRows".

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class MeshSprite : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    std::vector<Ref<SceneObject>> bones;
    int meshColumns = 4;
    int meshRows = 4;

    static void reflect(ClassBuilder<MeshSprite>& c);

    // Takes the bones' current pose as the rest pose (after bones or the sprite were changed in code).
    void rebind();

    Bounds worldBounds() const override;
    bool hasContent() const override { return sprite != nullptr; }
    void draw(Draw2D& draw, const WorldView& view) override;
    void onCreated() override;

    // World positions of the mesh's points as they are drawn now (row by row from the bottom).
    std::vector<Vec3> worldVertices() const;

private:
    // How far (in screen pixels) a grid point may lie from where one parallelogram puts it for
    // the mesh to be drawn as that parallelogram: a small share of a pixel, so no pixel's
    // sample moves by more than a 256th of the picture's pixel.
    static constexpr float kFlatTolerance = 1.0f / 256;

    struct Binding {
        Vec2 local;  // point in the object's own space at rest
        Vec2 uv;
        int bone[2] = {-1, -1};
        float weight[2] = {0, 0};
        Vec3 inBone[2];  // the point in each bone's space at rest
    };
    // Binds when the sprite or the number of bones changed since the last binding.
    void bindIfNeeded() const;
    void bindNow() const;

    // The binding is a cache of the rest pose, refreshed lazily from const queries.
    mutable std::vector<Binding> bindings_;
    mutable std::vector<int> indices_;
    mutable int gridColumns_ = 1;
    mutable uint64_t boundSprite_ = 0;
    mutable size_t boundBoneCount_ = 0;
};

}  // namespace engine
