/*
 * Scans a raster row by row, collects the pixel corners at both ends of each row's opaque span and
 * hands them to convexHull. Points of that hull are then removed one at a time until the limit is
 * met. Each removal shrinks the shape, so a reduced outline may leave some opaque pixels outside.
 */
#include "engine/render/SpriteOutline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Polygon.h"

namespace engine {

std::vector<Vec2> opaqueOutline(const uint8_t* rgba, int width, int height, int pitch, int maxPoints) {
    maxPoints = std::max(3, maxPoints);
    // Only the leftmost and rightmost opaque pixel of each row can be on the hull.
    std::vector<Vec2> candidates;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] >= 128) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        float fy = static_cast<float>(y);
        // Corners rather than centres: a lone opaque pixel at (3, 5) gives x 3 and 4, y 5 and 6,
        // which is a unit square and not a single point.
        candidates.insert(candidates.end(), {{static_cast<float>(first), fy},
                                             {static_cast<float>(first), fy + 1},
                                             {static_cast<float>(last + 1), fy},
                                             {static_cast<float>(last + 1), fy + 1}});
    }
    std::vector<Vec2> hull = convexHull(std::move(candidates));
    // Drop the point whose triangle with its neighbours is smallest until few enough remain.
    while (static_cast<int>(hull.size()) > maxPoints) {
        size_t best = 0;
        float bestArea = INFINITY;
        for (size_t i = 0; i < hull.size(); ++i) {
            // Adding the size first keeps the unsigned index from wrapping below zero: with 5
            // points, i = 0 gives index 4.
            const Vec2& prev = hull[(i + hull.size() - 1) % hull.size()];
            const Vec2& next = hull[(i + 1) % hull.size()];
            float area = std::fabs(cross(prev, hull[i], next));
            if (area < bestArea) {
                bestArea = area;
                best = i;
            }
        }
        hull.erase(hull.begin() + static_cast<long>(best));
    }
    return hull;
}

}  // namespace engine
