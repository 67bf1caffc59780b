/*
 * Turns each picture involved into a mask of opaque pixels, then measures every thing as if it
 * already rested on each point of the areas it may land on. The masks work in the sprite's own
 * units around its pivot; the caller applies flip, scale and world position. One cache of masks
 * serves a whole call, so a picture shared by many things is rasterised once. A case that cannot
 * be measured is skipped without a line, and the scene itself is only read.
 */
#include "tools/content-check/RestingOnSurfaces.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/AttacherObjects.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace playhouse::contentcheck {
namespace {

using engine::Vec2;
using engine::Vec3;

// Which raster pixels of a picture are opaque, and how raster pixels map to units around the pivot.
struct OpaqueMask {
    // A width of 0 marks a sprite that could not be rasterised.
    int width = 0, height = 0;
    std::vector<bool> opaque;  // rows from the top
    float unitsPerPixelX = 0, unitsPerPixelY = 0;
    Vec2 pivot;  // in units from the bottom-left corner

    // There is no range check: callers must keep col and row inside the picture.
    bool at(int col, int row) const { return opaque[static_cast<size_t>(row * width + col)]; }
    // Searches upwards from the last row, so the first hit is the lowest opaque row; -1 means that
    // the picture has no opaque pixel.
    int lowestRow() const {
        for (int row = height - 1; row >= 0; --row)
            for (int col = 0; col < width; ++col)
                if (at(col, row)) return row;
        return -1;
    }
    int topRow(int col) const {
        for (int row = 0; row < height; ++row)
            if (at(col, row)) return row;
        return -1;
    }
    // Units from the pivot: x of a column's middle, y of a row's lower or upper edge.
    float columnX(int col) const { return (static_cast<float>(col) + 0.5f) * unitsPerPixelX - pivot.x; }
    // Rows count downwards while y grows upwards. In a picture 10 rows high at 0.1 units per pixel
    // with the pivot at the bottom, row 9 has its lower edge at 0 and its upper edge at 0.1.
    float rowBottomY(int row) const { return static_cast<float>(height - row - 1) * unitsPerPixelY - pivot.y; }
    float rowTopY(int row) const { return static_cast<float>(height - row) * unitsPerPixelY - pivot.y; }
    // The floor keeps a spot just left of the picture out of it: -0.5 pixels becomes column -1,
    // where a plain cast would give column 0. The result may lie outside the picture, so the
    // caller checks it.
    int columnAt(float x) const { return static_cast<int>(std::floor((x + pivot.x) / unitsPerPixelX)); }
};

class Masks {
public:
    // The pointer stays good while further masks are added, because a std::map does not move its
    // elements; the check holds a thing's mask while it asks for those of the surfaces.
    const OpaqueMask* of(const engine::Sprite* sprite) {
        if (!sprite) return nullptr;
        auto found = masks_.find(sprite->id());
        if (found != masks_.end()) return found->second.width > 0 ? &found->second : nullptr;
        // The entry is made before rasterising, so a failure leaves it with width 0 and the next
        // request returns null without trying again.
        OpaqueMask& m = masks_[sprite->id()];
        engine::SurfacePtr surface = sprite->rasterise(static_cast<int>(std::lround(sprite->pixelSize().x)));
        if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
        m.width = surface->w;
        m.height = surface->h;
        m.opaque.resize(static_cast<size_t>(m.width * m.height));
        const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
        // Rows are stepped by the surface's pitch, which may be wider than four bytes per pixel.
        // The fourth byte of a pixel is taken as its alpha, and 128 or more counts as opaque,
        // which leaves out faint soft edges.
        for (int row = 0; row < m.height; ++row)
            for (int col = 0; col < m.width; ++col)
                m.opaque[static_cast<size_t>(row * m.width + col)] = bytes[row * surface->pitch + col * 4 + 3] >= 128;
        Vec2 size = sprite->worldSize();
        m.unitsPerPixelX = size.x / static_cast<float>(m.width);
        m.unitsPerPixelY = size.y / static_cast<float>(m.height);
        m.pivot = {sprite->pivot().x * size.x, sprite->pivot().y * size.y};
        return &m;
    }

private:
    std::map<uint64_t, OpaqueMask> masks_;
};

bool unrotated(const engine::SceneObject& o) {
    // The remainder folds whole turns away, so 359.8 degrees counts as -0.2 and passes.
    Vec3 e = o.worldEulerAngles();
    auto near0 = [](float deg) { return std::fabs(std::remainder(deg, 360.0f)) < 0.5f; };
    return near0(e.x) && near0(e.y) && near0(e.z);
}

// The top of `surface`'s picture at world x, or nothing when the picture has no pixel there.
bool surfaceTopAt(const engine::SpriteRenderer& surface, const OpaqueMask& mask, float worldX, float& top) {
    const engine::SceneObject& o = surface.sceneObject();
    Vec3 scale = o.lossyScale();
    // A negative x scale is allowed, since the division below mirrors the position. With a
    // negative y scale the topmost row would no longer be the top.
    if (scale.x == 0 || scale.y <= 0) return false;
    float localX = (worldX - o.worldPosition().x) / scale.x;
    if (surface.flipX) localX = -localX;
    int col = mask.columnAt(localX);
    if (col < 0 || col >= mask.width) return false;
    int row = mask.topRow(col);
    if (row < 0) return false;
    top = o.worldPosition().y + scale.y * mask.rowTopY(row);
    return true;
}

}  // namespace

std::vector<std::string> floatingThings(engine::Engine& engine, const std::string& sceneName, float tolerance) {
    std::vector<std::string> warnings;
    Masks masks;
    for (Interactable* thing : engine.findComponents<Interactable>(true)) {
        // Things on a string (balloons, a kite) float where they are tied.
        if (dynamic_cast<AttacherObjects*>(thing)) continue;
        engine::SceneObject& thingObject = thing->sceneObject();
        auto* picture = thingObject.getComponent<engine::SpriteRenderer>();
        const OpaqueMask* thingMask = picture ? masks.of(picture->sprite.get()) : nullptr;
        if (!thingMask || picture->flipY || !unrotated(thingObject)) continue;
        int lowest = thingMask->lowestRow();
        if (lowest < 0) continue;
        // The columns of the lowest few rows: where the thing touches what it stands on.
        std::set<int> feet;
        // Up to three rows count as feet, fewer at the picture's top edge: with the lowest row at
        // 40, rows 38 to 40.
        for (int row = std::max(0, lowest - 2); row <= lowest; ++row)
            for (int col = 0; col < thingMask->width; ++col)
                if (thingMask->at(col, row)) feet.insert(col);

        std::set<const PlacingObjectData*> seen;
        for (const auto& collider : thing->arrayOfAreasToCollideWith) {
            if (!collider) continue;
            auto* area = collider->sceneObject().getComponent<PlacingObjectData>();
            // The insert comes last, so an area reached through several colliders is measured
            // once.
            if (!area || area->arrayOfPoints.empty() || !seen.insert(area).second) continue;
            engine::SpriteRenderer* surface = area->objectForReference_SP.get();
            if (!surface) surface = area->sceneObject().getComponent<engine::SpriteRenderer>();
            const OpaqueMask* surfaceMask = surface ? masks.of(surface->sprite.get()) : nullptr;
            if (!surfaceMask || surface->flipY || !unrotated(surface->sceneObject())) continue;
            for (const auto& point : area->arrayOfPoints) {
                if (!point || !unrotated(*point)) continue;
                Vec3 at = point->worldPosition();
                Vec3 pointScale = point->lossyScale();
                // The thing takes the point's scale times its own originalScale, not the scale it
                // has where it now lies in the scene.
                Vec2 scale = {pointScale.x * thing->originalScale.x, pointScale.y * thing->originalScale.y};
                if (scale.y <= 0) continue;
                float bottom = at.y + scale.y * thingMask->rowBottomY(lowest);
                bool found = false;
                float highestTop = 0;
                for (int col : feet) {
                    float x = thingMask->columnX(col);
                    if (picture->flipX) x = -x;
                    float top = 0;
                    // The highest top under the feet wins, since on an uneven surface that is
                    // where the thing would touch first.
                    if (surfaceTopAt(*surface, *surfaceMask, at.x + scale.x * x, top) && (!found || top > highestTop)) {
                        highestTop = top;
                        found = true;
                    }
                }
                // With the bottom at 0.60 and the top at 0.50 the gap is 0.10, which exceeds the
                // default tolerance of 0.05. A thing sunk into its surface gives a negative gap
                // and passes.
                float gap = bottom - highestTop;
                if (!found || gap <= tolerance) continue;
                char amount[32];
                std::snprintf(amount, sizeof amount, "%.2f", gap);
                warnings.push_back(sceneName + ": " + thingObject.name() + " on " + point->path() + " is drawn " + amount +
                                   " units above " + surface->sceneObject().path() + ", the surface below it");
            }
        }
    }
    return warnings;
}

}  // namespace playhouse::contentcheck
