/*
 * Makes the small pictures for damage on a body: blood patches, ragged holes, and a blood band
 * with its own hole for a cut. Blood pictures are translucent colour on a clear ground, while
 * holes are opaque black and white masks, so the two kinds cannot be used alike. Fixed seeds give
 * each variant its own ragged edge and repeat it on every run.
 */
#include "tools/artgen/DamageDecalArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Surface.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

// A wound with blood run from it, dense at the middle; the stamp turns it, so the run may
// point anywhere.
Bitmap WoundBlood(int size, std::uint32_t seed) {
    const ValueNoise noise(seed);
    Bitmap b(size, size);
    const float c = static_cast<float>(size) * 0.5f, r = static_cast<float>(size) * 0.3f;
    b.Fill(Ragged({c, c}, r, 0.35f, seed, 8), [&](Vec p) {
        // Distance is counted in radii. Alpha stays full to about d = 0.7 and is 0.7 at d = 1, so
        // the ragged edge thins out instead of stopping hard.
        const float d = std::hypot(p.x - c, p.y - c) / r;
        return Mix(palette::bloodDark, palette::blood, std::clamp(d, 0.0f, 1.0f))
            .WithAlpha(std::clamp(1.3f - 0.6f * d * d, 0.0f, 1.0f));
    });
    for (int k = 0; k < 3; ++k) {
        const float x = c - r * 0.5f + r * 0.5f * static_cast<float>(k);
        const float len = r * (0.8f + 0.9f * noise.Lattice(k, 7));
        b.Fill(Shape::Capsule({x, c}, {x + 0.5f, c + len}, r * 0.2f, r * 0.1f), Solid(palette::blood.WithAlpha(0.85f)));
    }
    // Painted after the runs, so the dark core hides where they begin at the centre.
    b.Fill(Ragged({c, c}, r * 0.4f, 0.3f, seed + 1, 5), Solid(palette::bloodDark.Shade(0.5f)));
    // The minimum keeps the glint visible on small patches: at size 14 the radius would otherwise
    // be about 0.5.
    b.Fill(Shape::Circle({c - r * 0.35f, c - r * 0.35f}, std::max(1.0f, r * 0.12f)),
           Solid(palette::bloodBright.Shade(1.3f).WithAlpha(0.7f)));
    return b;
}

// White keeps the pixel, black clears it: a ragged hole in an opaque white square.
Bitmap Hole(int size, float radius, std::uint32_t seed) {
    Bitmap b(size, size, Rgba::Hex(0xffffff));
    const float c = static_cast<float>(size) * 0.5f;
    b.Fill(Ragged({c, c}, radius, 0.3f, seed, 7), Solid(Rgba::Hex(0x000000)));
    return b;
}

// Laid along the cut edge of a body half: a broad wet band.
Bitmap CutBlood() {
    const ValueNoise noise(111);
    Bitmap b(56, 28);
    b.Fill(Shape::Capsule({6, 14}, {50, 14}, 10, 10), [&](Vec p) {
        // d is 0 on the middle line and 1 at the band's long edges, where alpha has fallen to 0.2.
        const float d = std::abs(p.y - 14.0f) / 10.0f;
        return Mix(palette::bloodDark, palette::blood, 0.3f + 0.7f * noise.Fractal(p.x * 0.15f, p.y * 0.15f, 2))
            .WithAlpha(std::clamp(1.2f - d * d, 0.0f, 1.0f));
    });
    for (int k = 0; k < 4; ++k)
        b.Fill(Shape::Circle({10.0f + 12.0f * static_cast<float>(k), 14.0f + 3.0f * noise.Lattice(k, 1)}, 2.5f),
               Solid(palette::meat));
    return b;
}

}  // namespace

void DrawDamageDecalArt(SpriteWriter& out) {
    const int bloodSizes[] = {14, 18, 22, 28};
    for (int v = 0; v < 4; ++v)
        out.Write("damage_blood_" + std::to_string(v + 1),
                  WoundBlood(bloodSizes[v], 120 + static_cast<std::uint32_t>(v)));
    const float holeRadii[] = {2.2f, 3.2f, 5.0f};
    for (int v = 0; v < 3; ++v)
        out.Write("damage_hole_" + std::to_string(v + 1),
                  Hole(static_cast<int>(holeRadii[v] * 3.0f) + 4, holeRadii[v], 130 + static_cast<std::uint32_t>(v)));
    out.Write("damage_cut_blood", CutBlood());
    out.Write("damage_cut_hole", Hole(20, 6.5f, 140));
}

}  // namespace dh::artgen
