/*
 * Turns an outline into small convex polygons. The outline is cleaned and made counter-clockwise,
 * then takes one of three ways: crossing edges give the convex hull, a convex outline stays whole,
 * and a concave one is cut into triangles that are joined again where the result stays convex.
 * Whatever comes out is finally split to the point limit. The helpers rely on the
 * counter-clockwise order, so the winding has to be settled before they run.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Polygon.h"

namespace engine {

namespace {
// Tolerance for "on a straight line", relative to the outline's size.
float flatTolerance(const std::vector<Vec2>& p) {
    // The tolerance is compared with cross products, which grow with the square of the lengths, so
    // the extent is squared too: a largest coordinate of 10 gives 1e-4. The inner floor keeps it
    // above zero for tiny outlines.
    float extent = 0;
    for (const Vec2& v : p) extent = std::max({extent, std::fabs(v.x), std::fabs(v.y)});
    return 1e-6f * std::max(extent * extent, 1e-6f);
}

// Drops repeated points and corners on a straight line.
std::vector<Vec2> cleaned(std::vector<Vec2> p, float tolerance) {
    // Dropping a point gives its neighbours new corners, which may now be flat themselves, so
    // passes repeat until one removes nothing.
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2& prev = p[(i + p.size() - 1) % p.size()];
            const Vec2& next = p[(i + 1) % p.size()];
            bool repeated = (p[i] - prev).length() <= 1e-6f;
            if (repeated || std::fabs(cross(prev, p[i], next)) <= tolerance) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                // The next point has moved into slot i and must be tested as well. At i = 0 the
                // unsigned index wraps round and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    if (p.size() < 3) p.clear();
    return p;
}

bool isConvex(const std::vector<Vec2>& p, float tolerance) {
    // This tests the turn at each corner and nothing more. A five-pointed star drawn in one stroke
    // turns the same way throughout and would pass, which is why edgesCross has to be asked first.
    for (size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -tolerance) return false;
    return true;
}

// True when two edges that are not neighbours meet (the outline crosses or touches itself).
bool edgesCross(const std::vector<Vec2>& p) {
    auto side = [](Vec2 a, Vec2 b, Vec2 c) {
        float v = cross(a, b, c);
        return v > 0 ? 1 : (v < 0 ? -1 : 0);
    };
    auto onSegment = [](Vec2 a, Vec2 b, Vec2 c) {  // c on a-b, given the three are in line
        return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
               c.y <= std::max(a.y, b.y);
    };
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            Vec2 a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
            int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
            if (s1 * s2 < 0 && s3 * s4 < 0) return true;  // a proper crossing
            if ((s1 == 0 && onSegment(a, b, c)) || (s2 == 0 && onSegment(a, b, d)) || (s3 == 0 && onSegment(c, d, a)) ||
                (s4 == 0 && onSegment(c, d, b)))
                return true;
        }
    return false;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on the border count as inside, so a vertex touching a candidate ear blocks it. The
    // triangle must be counter-clockwise.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping; false when no ear is found (crossing edges).
bool triangulate(const std::vector<Vec2>& p, float tolerance, std::vector<std::vector<Vec2>>& out) {
    // The remaining outline is kept as indices into p, so clipping an ear removes one index and
    // leaves the points alone. On failure `out` may already hold some triangles, which the caller
    // has to clear.
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    while (idx.size() > 3) {
        bool found = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            if (cross(p[ia], p[ib], p[ic]) <= tolerance) continue;  // reflex or flat corner
            bool blocked = false;
            for (size_t j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                if (insideTriangle(p[j], p[ia], p[ib], p[ic])) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            out.push_back({p[ia], p[ib], p[ic]});
            idx.erase(idx.begin() + static_cast<long>(i));
            found = true;
            break;
        }
        if (!found) return false;
    }
    if (cross(p[idx[0]], p[idx[1]], p[idx[2]]) > tolerance) out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return true;
}

// Joins two counter-clockwise pieces that share the edge a-b (a->b in `first`, b->a in `second`).
bool joinAcrossSharedEdge(const std::vector<Vec2>& first, const std::vector<Vec2>& second, std::vector<Vec2>& joined) {
    for (size_t i = 0; i < first.size(); ++i) {
        Vec2 a = first[i], b = first[(i + 1) % first.size()];
        for (size_t j = 0; j < second.size(); ++j) {
            // Exact comparison works because the pieces carry copies of the same outline points,
            // not recomputed ones.
            if (!(second[j] == b && second[(j + 1) % second.size()] == a)) continue;
            joined.clear();
            // first from b round to a, then second's points strictly between a and b.
            for (size_t k = 0; k < first.size(); ++k) joined.push_back(first[(i + 1 + k) % first.size()]);
            // Starting at 2 skips b and a, which `first` has already supplied: two triangles give
            // 3 + 3 - 2 = 4 points.
            for (size_t k = 2; k < second.size(); ++k) joined.push_back(second[(j + k) % second.size()]);
            return true;
        }
    }
    return false;
}

void splitLargeConvex(const std::vector<Vec2>& piece, size_t maxPoints, std::vector<std::vector<Vec2>>& out) {
    if (piece.size() <= maxPoints) {
        out.push_back(piece);
        return;
    }
    // Fans around the first point, each sharing an edge with the next.
    size_t start = 1;
    while (start + 1 < piece.size()) {
        std::vector<Vec2> fan{piece[0]};
        // With 12 points and a limit of 8 the first fan is point 0 with 1 to 7, the second point 0
        // with 7 to 11. A limit of at least 3 is needed for `end` to move past `start`.
        size_t end = std::min(piece.size() - 1, start + maxPoints - 2);
        for (size_t k = start; k <= end; ++k) fan.push_back(piece[k]);
        out.push_back(std::move(fan));
        start = end;
    }
}
}  // namespace

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, int maxPoints, bool* crossed) {
    if (crossed) *crossed = false;
    size_t limit = static_cast<size_t>(std::max(maxPoints, 3));
    float tolerance = flatTolerance(outline);
    std::vector<Vec2> p = cleaned(outline, tolerance);
    if (p.empty()) return {};
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());

    std::vector<std::vector<Vec2>> pieces;
    if (edgesCross(p)) {
        if (crossed) *crossed = true;
        std::vector<Vec2> hull = convexHull(p);
        if (hull.empty()) return {};
        pieces.push_back(hull);
    } else if (isConvex(p, tolerance)) {
        pieces.push_back(p);
    } else if (!triangulate(p, tolerance, pieces)) {
        if (crossed) *crossed = true;
        pieces.clear();
        std::vector<Vec2> hull = convexHull(p);
        if (hull.empty()) return {};
        pieces.push_back(hull);
    } else {
        // Join neighbouring triangles while the result stays convex and small enough.
        bool joinedAny = true;
        std::vector<Vec2> joined;
        while (joinedAny) {
            joinedAny = false;
            for (size_t i = 0; i < pieces.size() && !joinedAny; ++i)
                for (size_t j = i + 1; j < pieces.size() && !joinedAny; ++j) {
                    // The two shared points are counted once. The check comes before cleaning, so
                    // a pair that would fit only after losing flat corners is not joined.
                    if (pieces[i].size() + pieces[j].size() - 2 > limit) continue;
                    if (!joinAcrossSharedEdge(pieces[i], pieces[j], joined)) continue;
                    std::vector<Vec2> tidy = cleaned(joined, tolerance);
                    if (tidy.empty() || !isConvex(tidy, tolerance)) continue;
                    pieces[i] = std::move(tidy);
                    // j is greater than i, so erasing it leaves pieces[i] in place. The search
                    // then starts over, because the grown piece may fit neighbours that were
                    // passed over before.
                    pieces.erase(pieces.begin() + static_cast<long>(j));
                    joinedAny = true;
                }
        }
    }
    std::vector<std::vector<Vec2>> out;
    // Joined triangles already respect the limit, but a hull or an outline that was convex from
    // the start can have more points.
    for (const auto& piece : pieces) splitLargeConvex(piece, limit, out);
    return out;
}

}  // namespace engine
