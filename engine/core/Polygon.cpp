/*
 * Computes the signed area of a point loop and the convex hull of a point set; the hull sorts its
 * own copy, so the caller's list is untouched.
 */
#include "engine/core/Polygon.h"

#include <algorithm>

namespace engine {

float signedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return {};
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    for (const Vec2& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // Walks back for the upper chain; lower keeps its pops from eating into the finished lower
    // chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The last point pushed is the starting point again.
    hull.resize(k - 1);
    if (hull.size() < 3) hull.clear();
    return hull;
}

}  // namespace engine
