/*
 * Turns angles, axes, scales and positions into rotations and transforms, and back. Angles enter
 * in degrees and become unit quaternions through axis-angle form; Affine::fromTRS expands such a
 * quaternion into a matrix with scale and translation. The way back runs through that same matrix,
 * so eulerAngles depends on the element layout fromTRS writes. Products of quaternions and of
 * affines both apply the right operand first. rotate, slerpUnclamped and fromTRS expect unit
 * quaternions, which fromEuler and fromAxisAngle supply.
 */
#include "engine/core/Math.h"

namespace engine {

Quat Quat::fromEuler(Vec3 d) {
    // Rotation order: z first, then x, then y (q = qy * qx * qz).
    Quat qx = fromAxisAngle({1, 0, 0}, d.x);
    Quat qy = fromAxisAngle({0, 1, 0}, d.y);
    Quat qz = fromAxisAngle({0, 0, 1}, d.z);
    return (qy * qx * qz).normalized();
}

// The axis may have any non-zero length, since dividing the sine by len scales it to unit length.
// A quaternion holds half the turn: 90 degrees about z gives z = sin 45 = 0.7071 and w = 0.7071.
Quat Quat::fromAxisAngle(Vec3 axis, float degrees) {
    float len = axis.length();
    if (len == 0) return identity();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vec3 q{x, y, z};
    Vec3 c1{q.y * v.z - q.z * v.y, q.z * v.x - q.x * v.z, q.x * v.y - q.y * v.x};
    Vec3 c2{q.y * c1.z - q.z * c1.y, q.z * c1.x - q.x * c1.z, q.x * c1.y - q.y * c1.x};
    return v + c1 * (2 * w) + c2 * 2;
}

Quat Quat::normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n == 0) return identity();
    return {x / n, y / n, z / n, w / n};
}

namespace {
// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5. A tiny negative such as -1e-7
// rounds to 360 itself when 360 is added, so values within 1e-4 of a full turn become 0.
float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}
}  // namespace

Vec3 Quat::eulerAngles() const {
    // Inverse of fromEuler's z-x-y order: R = Ry * Rx * Rz.
    Affine r = Affine::fromTRS({}, *this, {1, 1, 1});
    // For R = Ry Rx Rz: m[1][2] = -sin(x).
    float sx = -r.m[1][2];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float ax, ay, az;
    if (std::fabs(sx) < 0.99999f) {
        ax = std::asin(sx);
        ay = std::atan2(r.m[0][2], r.m[2][2]);
        az = std::atan2(r.m[1][0], r.m[1][1]);
    } else {
        // Gimbal lock: put all of the remaining turn on y.
        ax = sx > 0 ? 1.5707963f : -1.5707963f;
        // With z fixed at 0, m[2][0] is -sin(y) and m[0][0] is cos(y). The atan2 pairs of the
        // other branch are both near 0 here, because cos(x) vanishes.
        ay = std::atan2(-r.m[2][0], r.m[0][0]);
        az = 0;
    }
    return {wrapDegrees(ax * kRadToDeg), wrapDegrees(ay * kRadToDeg), wrapDegrees(az * kRadToDeg)};
}

// q and -q are the same rotation, hence the absolute value. A dot of 0.7071 gives an acos of 45
// degrees, doubled to 90.
float Quat::angle(const Quat& a, const Quat& b) {
    float d = std::min(std::fabs(dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Quat Quat::slerpUnclamped(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    float d = dot(a, b);
    if (d < 0) {  // take the shortest way round
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal rotations have sin(theta) close to 0, which the weights below divide by, so a
    // normalized straight blend stands in.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Affine Affine::fromTRS(Vec3 p, const Quat& q, Vec3 s) {
    Affine a;
    if (q.x == 0 && q.y == 0 && q.z == 0) {
        // Unrotated, as most 2D objects are: only the scale on the diagonal.
        a.m[0][0] = s.x;
        a.m[1][1] = s.y;
        a.m[2][2] = s.z;
        a.t = p;
        return a;
    }
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                     {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                     {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    float sc[3] = {s.x, s.y, s.z};
    // Scaling column j by sc[j] applies the scale along the local axes, before the rotation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * sc[j];
    a.t = p;
    return a;
}

Vec3 Affine::transformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::transformPoint(Vec3 p) const { return transformVector(p) + t; }

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = transformPoint(o.t);
    return r;
}

Affine Affine::inverse() const {
    const float(&a)[3][3] = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale cannot be undone; keep the translation part usable.
        r.t = -t;
        return r;
    }
    float inv = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Undoing w = M p + t gives p = M^-1 w - M^-1 t, so r's matrix must be filled before this line
    // uses it.
    r.t = -r.transformVector(t);
    return r;
}

}  // namespace engine
