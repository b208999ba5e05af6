#pragma once

#include <functional>
#include <vector>

#include "tools/artgen/Rgba.h"
#include "tools/artgen/Shape.h"

namespace dh::artgen {

// The colour of a fill at a pixel centre, so fills can carry gradients and noise.
using Paint = std::function<Rgba(Vec)>;
Paint Solid(Rgba colour);
// From `top` at y = y0 to `bottom` at y = y1.
Paint VerticalGradient(Rgba top, Rgba bottom, float y0, float y1);

// An RGBA picture being drawn, rows from the top, straight alpha.
class Bitmap {
public:
    Bitmap(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }

    // Lays `colour` over the pixel with `coverage` of its alpha.
    void Blend(int x, int y, Rgba colour, float coverage = 1.0f);
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    void Fill(const Shape& shape, Rgba colour) { Fill(shape, Solid(colour)); }
    // Only where the picture already has paint: shading that keeps the silhouette.
    void FillInside(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // Removes `amount` of the alpha inside the shape.
    void Erase(const Shape& shape, float amount = 1.0f);
    // Multiplies every pixel's colour (not alpha) by what `shade` gives for it.
    void ShadeAll(const std::function<float(Vec, const Rgba&)>& shade);
    // Rings the painted area with `colour`, `width` pixels wide, behind what is there.
    void Outline(float width, Rgba colour);
    // Draws `source` turned by `degrees` about its pixel `sourcePivot`, placed at `at`.
    void Draw(const Bitmap& source, Vec sourcePivot, Vec at, float degrees = 0.0f, float tint = 1.0f);
    // Bilinear colour with alpha at a point in pixel units; transparent outside.
    Rgba Sample(Vec p) const;

    // 8-bit RGBA rows from the top, as image files store them.
    std::vector<unsigned char> Bytes() const;

private:
    int width;
    int height;
    std::vector<Rgba> pixels;
};

}  // namespace dh::artgen
