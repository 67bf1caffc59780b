#pragma once
// The colliders sorted into square cells of the plane, so that a query looks only at the
// colliders near it: the cells a circle's box covers, or the cells a ray passes through.
//
// A cell lists its colliders with their world boxes, layers and creation order, so a query
// passes over most colliders that cannot match (and answers for plain rectangles) without
// reading the colliders themselves. A collider that covers several cells is listed in each:
// a query may meet it more than once and removes the repeats itself. A collider larger than
// kMaxCellsPerEntry cells, or one outside the region the grid may grow to (kMaxCells cells),
// sits in a list that every query reads.

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/ShapeQueries.h"

namespace engine {

class Collider2D;

class QueryGrid {
public:
    static constexpr float kCellSize = 1;  // world units
    static constexpr long kMaxCellsPerEntry = 256;
    static constexpr long kMaxCells = 1L << 18;  // 512 x 512 world units at most

    struct Entry {
        Collider2D* collider = nullptr;
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // cells covered (inclusive)
        bool listed = false;                    // in the grid at all
        bool large = false;                     // in the list of large or far entries
    };

    // What a cell knows of a collider.
    struct Item {
        Collider2D* collider;
        uint64_t creationIndex;
        Aabb box;
        uint32_t layerBit;
        bool isBox;  // the collider is exactly its box (an unturned rectangle)
    };

    // Puts the entry where `bounds` is, on physics layer `layer` (a listed entry moves there).
    void place(Entry& entry, const Item& item);
    void remove(Entry& entry);

    // Calls visit(const Item&) for every item on a layer of `layerMask` whose box meets `box`.
    template <class Visit>
    void forEachNear(const Aabb& box, uint32_t layerMask, Visit&& visit);
    // Calls visit(const Item&, float enter, int axis) for every item on a layer of `layerMask`
    // whose box the ray from `origin` meets between `from` and `to` along it: `enter` is the
    // distance at which it enters the box (0 when the origin is inside), `axis` the box side it
    // enters through (0 for x, 1 for y, -1 from inside).
    template <class Visit>
    void forEachAlongRay(Vec2 origin, Vec2 unitDirection, float from, float to, uint32_t layerMask, Visit&& visit);

    // The slab test, closed (a ray along a side meets the box). `inverse` is 1 / direction per
    // axis (1e30 for 0).
    static bool rayEntersBox(const Aabb& box, Vec2 origin, Vec2 inverse, float length, float& enter, int& axis);

private:
    using Cell = std::vector<Item>;

    static int cellOf(float v);
    // The cell's list, or nullptr outside the region.
    Cell* cellAt(int x, int y) {
        if (x < originX_ || y < originY_ || x >= originX_ + width_ || y >= originY_ + height_) return nullptr;
        return &cells_[static_cast<size_t>(y - originY_) * static_cast<size_t>(width_) + static_cast<size_t>(x - originX_)];
    }
    // Grows the region to hold the cells x0..x1, y0..y1; false when it would grow too large.
    bool cover(int x0, int y0, int x1, int y1);

    std::vector<Cell> cells_;  // row by row from (originX_, originY_)
    int originX_ = 0, originY_ = 0, width_ = 0, height_ = 0;
    Cell large_;
};

template <class Visit>
void QueryGrid::forEachNear(const Aabb& box, uint32_t mask, Visit&& visit) {
    auto visitCell = [&](const Cell& items) {
        for (const Item& item : items)
            if ((item.layerBit & mask) && item.box.overlaps(box)) visit(item);
    };
    visitCell(large_);
    int x0 = std::max(cellOf(box.lo.x), originX_), y0 = std::max(cellOf(box.lo.y), originY_);
    int x1 = std::min(cellOf(box.hi.x), originX_ + width_ - 1), y1 = std::min(cellOf(box.hi.y), originY_ + height_ - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) visitCell(*cellAt(x, y));
}

template <class Visit>
void QueryGrid::forEachAlongRay(Vec2 o, Vec2 d, float from, float to, uint32_t mask, Visit&& visit) {
    static constexpr float inf = 1e30f;
    Vec2 inverse{d.x != 0 ? 1 / d.x : inf, d.y != 0 ? 1 / d.y : inf};
    auto visitItems = [&](const Cell& items) {
        for (const Item& item : items) {
            float enter;
            int axis;
            if ((item.layerBit & mask) && rayEntersBox(item.box, o, inverse, to, enter, axis)) visit(item, enter, axis);
        }
    };
    visitItems(large_);
    auto visitCell = [&](int cx, int cy) {
        if (Cell* cell = cellAt(cx, cy)) visitItems(*cell);
    };
    // Cell by cell along the ray from `from` (a grid walk that never skips a cell it crosses).
    Vec2 start = o + d * from;
    float length = to - from;
    int x = cellOf(start.x), y = cellOf(start.y);
    int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
    int stepY = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    auto firstCrossing = [](float origin, float dir, int cell, int step) {
        if (step == 0) return inf;
        float edge = static_cast<float>(step > 0 ? cell + 1 : cell) * kCellSize;
        return (edge - origin) / dir;
    };
    float nextX = firstCrossing(start.x, d.x, x, stepX), nextY = firstCrossing(start.y, d.y, y, stepY);
    float deltaX = stepX ? kCellSize / std::fabs(d.x) : inf, deltaY = stepY ? kCellSize / std::fabs(d.y) : inf;
    for (long guard = 0; guard < 4000000; ++guard) {
        visitCell(x, y);
        float next = std::min(nextX, nextY);
        if (next > length) break;
        if (nextX == nextY) {
            // Through a corner exactly: the two cells beside it are touched too.
            visitCell(x + stepX, y);
            visitCell(x, y + stepY);
        }
        if (nextX <= nextY) {
            x += stepX;
            nextX += deltaX;
        }
        if (nextY <= next) {
            y += stepY;
            nextY += deltaY;
        }
    }
}

inline bool QueryGrid::rayEntersBox(const Aabb& b, Vec2 o, Vec2 inverse, float length, float& enter, int& axis) {
    enter = 0;
    axis = -1;
    float exit = length;
    const float lo[2] = {b.lo.x, b.lo.y}, hi[2] = {b.hi.x, b.hi.y}, org[2] = {o.x, o.y}, inv[2] = {inverse.x, inverse.y};
    for (int a = 0; a < 2; ++a) {
        if (inv[a] >= 1e30f) {
            if (org[a] < lo[a] || org[a] > hi[a]) return false;
            continue;
        }
        float t0 = (lo[a] - org[a]) * inv[a], t1 = (hi[a] - org[a]) * inv[a];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = a;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace engine
