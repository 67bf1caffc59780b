#pragma once
// Small value types of the engine: vectors, quaternions, colours and bounds.
// World units: 1 unit = 100 sprite pixels. Angles in degrees unless a name says radians.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
inline constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// A unit quaternion (x, y, z, w). Euler angles are in degrees, applied z, then x, then y
// (so a 2D rotation is eulerAngles().z).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat fromEuler(Vec3 degrees);
    static Quat fromEuler(float xDeg, float yDeg, float zDeg) { return fromEuler(Vec3{xDeg, yDeg, zDeg}); }
    static Quat fromAxisAngle(Vec3 axis, float degrees);
    // Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    static float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations (0..180).
    static float angle(const Quat& a, const Quat& b);
    // Spherical interpolation along the shortest way, t unclamped.
    static Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
    bool approximately(const Quat& o, float epsilon = 1e-5f) const { return std::fabs(dot(*this, o)) > 1 - epsilon; }
    constexpr bool operator==(const Quat&) const = default;
};

// A colour with float channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color lerpUnclamped(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// An axis-aligned box in world units (z is carried along for completeness).
struct Bounds {
    Vec3 center;
    Vec3 size;
    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    Vec3 extents() const { return size * 0.5f; }
    static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
    bool contains2D(Vec2 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    // A point inside the box, depth included. A flat box (a sprite's bounds have no depth) holds
    // only points at its own depth, within a thousandth of a unit: a picture at world z 0 is
    // where touch points (z 0) can be inside it.
    bool contains(Vec3 p) const {
        constexpr float kFlat = 0.001f;
        Vec3 lo = min(), hi = max();
        return contains2D(p.xy()) && p.z >= lo.z - kFlat && p.z <= hi.z + kFlat;
    }
    bool intersects2D(const Bounds& o) const {
        Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
    }
};

// A 3D affine transform: world = rotation-scale matrix * local + translation.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;
    static Affine fromTRS(Vec3 position, const Quat& rotation, Vec3 scale);
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    Affine operator*(const Affine& o) const;
    Affine inverse() const;
};

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace engine
