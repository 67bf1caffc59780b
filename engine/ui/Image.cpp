/*
 * Draws a UI image as a plain rectangle, a whole or sliced sprite, or a partly filled shape. For a
 * fill, filledPolygon builds an outline in the unit square, with the radial methods going through
 * sector and exitPoint; draw then stretches it over the target rectangle and cuts it into
 * triangles. The outline knows nothing of pixels, so it serves both the plain and the sprite case.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::reflect(ClassBuilder<Image>& c) {
    c.base<Graphic>();
    c.field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect);
    c.method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rt = rectTransform()) rt->sizeDelta = sprite->pixelSize();
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from `c` at `angle` (radians, counterclockwise from +x) leaves the unit square.
Vec2 exitPoint(Vec2 c, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e9f;
    // t ends as the distance to the nearest side the ray heads for: from (0.5, 0.5) at angle 0 it
    // is 0.5, giving (1, 0.5). The thresholds drop rounding residue: sin(kPi) comes out as a tiny
    // negative number, and from a point with y = 0 it would make t zero and collapse the ray onto
    // its start.
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {c.x + dx * t, c.y + dy * t};
}

// A fan around `center` from angle `start` over `sweep` radians (negative = clockwise).
std::vector<Vec2> sector(Vec2 center, float start, float sweep) {
    std::vector<Vec2> poly{center};
    // Steps span at most 5 degrees, which keeps the outline near the square's corners when one
    // falls between two points. A 12 degree sweep gets 3 steps of 4 degrees; the minimum of 2
    // covers tiny sweeps.
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 36))));
    for (int i = 0; i <= steps; ++i) poly.push_back(exitPoint(center, start + sweep * static_cast<float>(i) / static_cast<float>(steps)));
    return poly;
}

}  // namespace

std::vector<Vec2> Image::filledPolygon(FillMethod method, int origin, bool clockwise, float amount) {
    float a = clamp01(amount);
    if (a <= 0) return {};
    // Wraps into 0 to 3, negatives included (5 becomes 1, -1 becomes 3), since origin indexes the
    // tables below.
    origin = ((origin % 4) + 4) % 4;
    float dir = clockwise ? -1.0f : 1.0f;
    switch (method) {
        case FillMethod::Horizontal:
            if (origin % 2 == 0) return {{0, 0}, {a, 0}, {a, 1}, {0, 1}};
            return {{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}};
        case FillMethod::Vertical:
            if (origin % 2 == 0) return {{0, 0}, {1, 0}, {1, a}, {0, a}};
            return {{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}};
        case FillMethod::Radial90: {
            // Corners: 0 bottom left, 1 top left, 2 top right, 3 bottom right; the quarter turn
            // starts along one edge and sweeps to the other.
            const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const float firstEdge[4] = {kPi / 2, 0, -kPi / 2, kPi};  // clockwise starts here
            // Counterclockwise starts at the other edge, so both directions cover the same
            // quarter. At origin 0 and amount 0.5, clockwise runs from 90 down to 45 degrees,
            // counterclockwise from 0 up to 45.
            float start = clockwise ? firstEdge[origin] : firstEdge[origin] - kPi / 2;
            return sector(corners[origin], start, dir * a * kPi / 2);
        }
        case FillMethod::Radial180: {
            // Edge midpoints: 0 bottom, 1 left, 2 top, 3 right.
            const Vec2 mids[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float firstSide[4] = {kPi, kPi / 2, 0, -kPi / 2};
            float start = clockwise ? firstSide[origin] : firstSide[origin] - kPi;
            return sector(mids[origin], start, dir * a * kPi);
        }
        case FillMethod::Radial360: {
            // Starting directions from the centre: 0 down, 1 right, 2 up, 3 left.
            const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
            // Both directions share the start: origin 2, clockwise, amount 0.25 fills the upper
            // right quarter.
            return sector({0.5f, 0.5f}, starts[origin], dir * a * 2 * kPi);
        }
    }
    return {};
}

void Image::draw(Draw2D& d, const Rect& r, float pixelsPerUnit) {
    Color c = drawnColor();
    if (!sprite) {
        // An image without a sprite is a plain coloured rectangle.
        if (type == ImageType::Filled) {
            auto poly = filledPolygon(fillMethod, fillOrigin, fillClockwise, fillAmount);
            if (poly.size() < 3) return;
            std::vector<Vertex2D> v;
            for (Vec2 p : poly) v.push_back({{r.x + p.x * r.width, r.y + p.y * r.height}, p, c});
            std::vector<int> idx;
            // A fan from vertex 0: four vertices give the triangles 0, 1, 2 and 0, 2, 3.
            for (size_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
            d.fillTriangles(v, idx);
        } else {
            d.fillRect(r, c);
        }
        return;
    }
    Rect box = r;
    if (preserveAspect && sprite->pixelSize().x > 0 && sprite->pixelSize().y > 0) {
        float aspect = sprite->pixelSize().x / sprite->pixelSize().y;
        // Shrinks the side that is too long and centres the result: a 400 by 100 box for aspect 2
        // becomes 200 wide and moves right by 100.
        if (box.width / box.height > aspect) {
            float w = box.height * aspect;
            box.x += (box.width - w) * 0.5f;
            box.width = w;
        } else {
            float h = box.width / aspect;
            box.y += (box.height - h) * 0.5f;
            box.height = h;
        }
    }
    switch (type) {
        case ImageType::Simple: d.drawSprite(*sprite, box, c); break;
        case ImageType::Sliced: d.drawSpriteSliced(*sprite, box, c, pixelsPerUnit); break;
        case ImageType::Filled: {
            auto poly = filledPolygon(fillMethod, fillOrigin, fillClockwise, fillAmount);
            // An amount of zero or less gives an empty outline, so nothing is drawn.
            if (poly.size() < 3) return;
            std::vector<Vertex2D> v;
            for (Vec2 p : poly) v.push_back({{box.x + p.x * box.width, box.y + p.y * box.height}, p, c});
            std::vector<int> idx;
            for (size_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
            d.drawTriangles(*sprite, v, idx, {box.width, box.height});
            break;
        }
    }
}

PLAYHOUSE_REGISTER_COMPONENT(Image)

}  // namespace engine
