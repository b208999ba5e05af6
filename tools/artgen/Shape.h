#pragma once

#include <functional>
#include <vector>

namespace dh::artgen {

struct Vec {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
// Turns `v` by `degrees`, counter-clockwise as seen on the picture (whose y points down).
Vec Rotate(Vec v, float degrees);

// A region of the picture as a signed distance in pixels (negative inside), with the
// box it cannot leave so filling it only visits nearby pixels.
struct Shape {
    std::function<float(Vec)> distance;
    Vec min;
    Vec max;

    static Shape Circle(Vec centre, float radius);
    static Shape Ellipse(Vec centre, Vec radii);
    static Shape Box(Vec min, Vec max, float cornerRadius = 0.0f);
    // A stroke from `a` to `b` whose half-width goes from `ra` to `rb`.
    static Shape Capsule(Vec a, Vec b, float ra, float rb);
    static Shape Polygon(std::vector<Vec> points);

    Shape Grown(float by) const;
    Shape Union(const Shape& other) const;
    Shape Minus(const Shape& other) const;
};

}  // namespace dh::artgen
