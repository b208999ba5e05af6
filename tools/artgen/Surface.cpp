/*
 * Shared paints, shading and shapes that give flat fills an uneven, lit look. Noise drives the
 * colour in Mottled, the halo in Wound and the outline in Ragged.
 */
#include "tools/artgen/Surface.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/Palette.h"

namespace dh::artgen {

Paint Mottled(Rgba base, const ValueNoise& noise, float scale, float amount) {
    // Captures the noise by reference, so it must outlive the returned Paint. An amount of 0.2
    // shades between 0.8 and 1.2.
    return [=, &noise](Vec p) {
        return base.Shade(1.0f - amount + 2.0f * amount * noise.Fractal(p.x * scale, p.y * scale, 3));
    };
}

void Light(Bitmap& b) {
    const float w = static_cast<float>(b.Width()), h = static_cast<float>(b.Height());
    // Runs from 1.15 at the top left to 0.65 at the bottom right.
    b.ShadeAll([=](Vec p, const Rgba&) { return 1.15f - 0.35f * (p.x / w) - 0.15f * (p.y / h); });
}

void Wound(Bitmap& b, Vec at, Vec radii, const ValueNoise& noise) {
    b.FillInside(Shape::Ellipse(at, radii * 1.4f),
                 [&](Vec p) { return palette::bloodDark.WithAlpha(0.5f * noise.Sample(p.x * 0.5f, p.y * 0.5f)); });
    b.FillInside(Shape::Ellipse(at, radii), Solid(palette::blood));
    b.FillInside(Shape::Ellipse(at + Vec{0.5f, 0.5f}, radii * 0.55f), Solid(palette::bloodDark));
}

Shape Ragged(Vec centre, float radius, float wobble, std::uint32_t seed, int lobes) {
    const ValueNoise noise(seed);
    // The noise is captured by value, so the Shape outlives this call. Radius 10 with wobble 0.2
    // stays within 8 to 12, and the bounds below use that maximum.
    return {[=](Vec p) {
                const Vec d = p - centre;
                const float angle = std::atan2(d.y, d.x) / (2.0f * std::numbers::pi_v<float>)+0.5f;
                const float r = radius *
                                (1.0f - wobble + 2.0f * wobble * noise.Sample(angle * static_cast<float>(lobes), 0.5f));
                return std::sqrt(d.x * d.x + d.y * d.y) - r;
            },
            {centre.x - radius * (1 + wobble), centre.y - radius * (1 + wobble)},
            {centre.x + radius * (1 + wobble), centre.y + radius * (1 + wobble)}};
}

}  // namespace dh::artgen
