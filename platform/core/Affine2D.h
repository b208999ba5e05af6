#pragma once

#include <cmath>

#include "platform/core/Vector.h"

namespace dh {

// A 2D affine map: out = (a c; b d) * in + (tx, ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // A rigid placement: turned by `radians`, then moved to `position`.
    static Affine2D Pose(Vector2 position, float radians) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, position.x, position.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyLinear(Vector2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    float Det() const { return a * d - b * c; }
    // Direction of the mapped x axis.
    float Angle() const { return std::atan2(b, a); }

    // This map after `m`: Then(m).Apply(p) == Apply(m.Apply(p)).
    Affine2D Then(const Affine2D& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    // The identity when the map cannot be inverted.
    Affine2D Inverse() const {
        const float det = Det();
        if (std::fabs(det) < 1e-12f) return {};
        const float inv = 1.0f / det;
        Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    bool Near(const Affine2D& o, float eps = 1e-5f) const {
        return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps &&
               std::fabs(d - o.d) <= eps && std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
    }
};

}  // namespace dh
