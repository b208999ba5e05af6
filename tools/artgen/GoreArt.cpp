/*
 * Draws the wounds, wall hole, splats and particles from ragged shapes and noise with fixed seeds.
 * Splat and MeatChunk turn a variant number into a seed, and the variant also changes the splat's
 * size or adds bone to the meat. DrawGoreArt counts variants from 0 but names the sprites from 1,
 * so variant 0 is written as number 1.
 */
#include "tools/artgen/GoreArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Surface.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

// What the hole shader removes from a body part: opaque in the middle.
Bitmap HoleCut() {
    Bitmap hole(16, 16);
    hole.Fill(Ragged({8, 8}, 4.5f, 0.2f, 71, 7), Solid(Rgba::Hex(0xffffff)));
    return hole;
}

// Laid around the hole: a wet rim, darker at the wound, fading out.
Bitmap HoleBlood() {
    Bitmap rim(32, 32);
    const ValueNoise noise(72);
    rim.Fill(Ragged({16, 16}, 13, 0.3f, 73, 9), [&](Vec p) {
        // Distance from the centre as a share of the 13 pixel radius: 0 in the middle, 1 at the
        // nominal edge.
        const float d = std::hypot(p.x - 16.0f, p.y - 16.0f) / 13.0f;
        // Soaked through at the wound, thinning out towards the ragged edge.
        const float wet = 1.6f * (1.0f - d * d) * (0.7f + 0.3f * noise.Sample(p.x * 0.4f, p.y * 0.4f));
        // The strength passes 1 near the middle, so it is capped to a full alpha. With noise at
        // 0.5, d = 0 gives 1.36 and is cut to 1, while d = 0.9 gives about 0.26.
        return Mix(palette::bloodDark, palette::blood, d).WithAlpha(std::min(1.0f, wet));
    });
    rim.Fill(Shape::Capsule({16, 18}, {17, 30}, 2.2f, 1.0f), Solid(palette::blood.WithAlpha(0.85f)));
    return rim;
}

// A hole in the wall: chipped plaster ring around a black hole.
Bitmap WallHole() {
    Bitmap hole(24, 24);
    hole.Fill(Ragged({12, 12}, 9, 0.3f, 74, 6), Solid(palette::plaster.Shade(0.75f).WithAlpha(0.85f)));
    hole.Fill(Ragged({12, 12}, 4.5f, 0.25f, 75, 5), Solid(palette::ink.Shade(0.6f)));
    for (int c = 0; c < 4; ++c) {
        // Steps of 1.7 radians are a little more than a quarter turn, so the four cracks do not
        // form a regular cross. They reach 11 pixels out, past the ring's nominal radius of 9.
        const float a = 1.3f + 1.7f * static_cast<float>(c);
        hole.Fill(Shape::Capsule({12, 12}, {12 + 11 * std::cos(a), 12 + 11 * std::sin(a)}, 0.7f, 0.3f),
                  Solid(palette::ink.WithAlpha(0.7f)));
    }
    return hole;
}

Bitmap Splat(int variant) {
    const std::uint32_t seed = 80 + static_cast<std::uint32_t>(variant);
    const ValueNoise noise(seed);
    Bitmap splat(128, 128);
    const Paint wet = [&](Vec p) {
        return Mix(palette::blood, palette::bloodDark, noise.Fractal(p.x * 0.05f, p.y * 0.05f, 3)).WithAlpha(0.92f);
    };
    splat.Fill(Ragged({64, 64}, 26.0f + 4.0f * static_cast<float>(variant), 0.35f, seed, 11), wet);
    // Droplets thrown out along a few directions, smaller the further they fly.
    for (int d = 0; d < 14; ++d) {
        // Angle, reach and size read separate lattice columns, so they vary independently, and a
        // variant throws the same droplets on each run.
        const float angle = 2.0f * std::numbers::pi_v<float> * noise.Lattice(d, 1);
        const float reach = 32.0f + 28.0f * noise.Lattice(d, 2);
        const Vec dir{std::cos(angle), std::sin(angle)};
        const float size = 2.0f + 4.5f * noise.Lattice(d, 3);
        // The tail starts 20 pixels out, inside the pool's nominal radius, and narrows until it
        // stops one drop size short of the drop. With lattice values of 0.5, reach is 46 and size
        // 4.25, so the tail ends at 41.75.
        splat.Fill(
            Shape::Capsule(Vec{64, 64} + dir * 20.0f, Vec{64, 64} + dir * (reach - size), size * 0.9f, size * 0.35f),
            wet);
        splat.Fill(Shape::Circle(Vec{64, 64} + dir * reach, size * 0.8f), wet);
    }
    splat.FillInside(Ragged({58, 58}, 12, 0.3f, seed + 7, 5), Solid(palette::bloodBright.WithAlpha(0.35f)));
    return splat;
}

Bitmap BloodDrop() {
    Bitmap drop(12, 16);
    // The triangle's base lies inside the circle, so the union has no step where the point meets
    // the round part.
    drop.Fill(Shape::Circle({6, 10}, 4.5f).Union(Shape::Polygon({{2.5f, 8}, {6, 1}, {9.5f, 8}})),
              Solid(palette::blood));
    drop.Fill(Shape::Circle({4.5f, 9}, 1.3f), Solid(palette::bloodBright.Shade(1.4f)));
    return drop;
}

Bitmap MeatChunk(int variant) {
    const std::uint32_t seed = 90 + static_cast<std::uint32_t>(variant);
    const ValueNoise noise(seed);
    Bitmap chunk(24, 20);
    chunk.Fill(Ragged({12, 10}, 7.5f, 0.3f, seed, 5),
               [&](Vec p) { return Mix(palette::meat, palette::bloodDark, noise.Fractal(p.x * 0.3f, p.y * 0.3f, 2)); });
    // Only variant 1, written as particle_meat_2, shows a piece of bone.
    if (variant == 1) chunk.Fill(Shape::Capsule({8, 8}, {17, 12}, 1.6f, 1.3f), Solid(palette::bone));
    chunk.FillInside(Shape::Circle({9, 7}, 2.5f), Solid(palette::bloodBright.Shade(1.3f).WithAlpha(0.6f)));
    chunk.Outline(1.0f, palette::bloodDark.Shade(0.6f));
    return chunk;
}

}  // namespace

void DrawGoreArt(SpriteWriter& out) {
    out.Write("gore_hole", HoleCut());
    out.Write("gore_hole_blood", HoleBlood());
    out.Write("decal_bullet_hole", WallHole());
    for (int v = 0; v < 3; ++v) out.Write("decal_blood_" + std::to_string(v + 1), Splat(v));
    out.Write("particle_blood_drop", BloodDrop());
    for (int v = 0; v < 2; ++v) out.Write("particle_meat_" + std::to_string(v + 1), MeatChunk(v));
}

}  // namespace dh::artgen
