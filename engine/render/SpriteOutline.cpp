#include "engine/render/SpriteOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain; drops collinear points.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (const Vec2& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

}  // namespace

float signedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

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
