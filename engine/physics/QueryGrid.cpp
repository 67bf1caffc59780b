/*
 * Keeps the grid's cell lists in step with where the colliders are. place() either refreshes the
 * copies in the cells an entry already occupies, or removes the entry and lists it anew after
 * cover() has made room. The Entry records which cells or list hold the copies, and remove() finds
 * them by that record alone, so it must match the grid at all times.
 */
#include "engine/physics/QueryGrid.h"

namespace engine {

int QueryGrid::cellOf(float v) {
    // Rounding down puts -0.5 in cell -1, not 0. The clamp comes before the cast because
    // converting a float outside the range of int is undefined; it also keeps x1 - x0 + 1 in
    // place() within int.
    float c = std::floor(v / kCellSize);
    return static_cast<int>(std::clamp(c, -1.0e9f, 1.0e9f));
}

bool QueryGrid::cover(int x0, int y0, int x1, int y1) {
    if (width_ > 0 && x0 >= originX_ && y0 >= originY_ && x1 < originX_ + width_ && y1 < originY_ + height_) return true;
    // The new region is the union of the old one and the requested cells, so no listed item falls
    // outside it.
    int nx0 = width_ > 0 ? std::min(x0, originX_) : x0, ny0 = height_ > 0 ? std::min(y0, originY_) : y0;
    int nx1 = width_ > 0 ? std::max(x1, originX_ + width_ - 1) : x1, ny1 = height_ > 0 ? std::max(y1, originY_ + height_ - 1) : y1;
    // Grow by some margin, so that a slowly moving object does not regrow the grid each frame.
    long w = static_cast<long>(nx1) - nx0 + 1, h = static_cast<long>(ny1) - ny0 + 1;
    if (w * h > kMaxCells) return false;
    // A margin is a quarter of the side plus two cells, cut so that the total stays within
    // kMaxCells. A 10 x 10 union gets 4 cells on each side and becomes 18 x 18.
    int marginX = static_cast<int>(std::min<long>(w / 4 + 2, (kMaxCells / h - w) / 2));
    int marginY = static_cast<int>(std::min<long>(h / 4 + 2, (kMaxCells / (w + 2L * marginX) - h) / 2));
    marginX = std::max(marginX, 0), marginY = std::max(marginY, 0);
    nx0 -= marginX, nx1 += marginX, ny0 -= marginY, ny1 += marginY;
    std::vector<Cell> grown(static_cast<size_t>(nx1 - nx0 + 1) * static_cast<size_t>(ny1 - ny0 + 1));
    // A new width changes the index of a cell, so each list is moved to its new place row by row.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            grown[static_cast<size_t>(originY_ + y - ny0) * static_cast<size_t>(nx1 - nx0 + 1) + static_cast<size_t>(originX_ + x - nx0)] =
                std::move(cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
    cells_ = std::move(grown);
    originX_ = nx0, originY_ = ny0, width_ = nx1 - nx0 + 1, height_ = ny1 - ny0 + 1;
    return true;
}

void QueryGrid::place(Entry& e, const Item& item) {
    const Aabb& b = item.box;
    int x0 = cellOf(b.lo.x), x1 = cellOf(b.hi.x), y0 = cellOf(b.lo.y), y1 = cellOf(b.hi.y);
    bool large = static_cast<long>(x1 - x0 + 1) * static_cast<long>(y1 - y0 + 1) > kMaxCellsPerEntry;
    bool sameCells = e.listed && !e.large && !large && x0 == e.x0 && x1 == e.x1 && y0 == e.y0 && y1 == e.y1;
    // An entry that went to large_ only for being too far away has large false here, so it is
    // listed again and cover() gets another try.
    if (sameCells || (e.listed && e.large && large)) {
        // Moved within its cells: refresh the copies of its box and layer.
        auto refresh = [&](Cell& items) {
            for (Item& i : items)
                if (i.collider == e.collider) i = item;
        };
        if (e.large) {
            refresh(large_);
        } else {
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) refresh(*cellAt(x, y));
        }
        return;
    }
    // Must run before the range below is overwritten, since it finds the old copies through it.
    remove(e);
    if (!large && !cover(x0, y0, x1, y1)) large = true;  // far from everything else
    e.listed = true;
    e.large = large;
    e.x0 = x0, e.x1 = x1, e.y0 = y0, e.y1 = y1;
    if (large) {
        large_.push_back(item);
        return;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cellAt(x, y)->push_back(item);
}

void QueryGrid::remove(Entry& e) {
    if (!e.listed) return;
    e.listed = false;
    auto drop = [&e](Cell& items) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].collider == e.collider) {
                // The last item fills the gap, so the order within a list is not kept.
                items[i] = items.back();
                items.pop_back();
                return;
            }
    };
    if (e.large) {
        drop(large_);
        return;
    }
    for (int y = e.y0; y <= e.y1; ++y)
        for (int x = e.x0; x <= e.x1; ++x) drop(*cellAt(x, y));
}

}  // namespace engine
