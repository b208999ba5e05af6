// Frames (pivots as fractions from the lower left, 100 pixels to the unit):
//   particle_blood_drop_1..4        16x16, pivot centre: a drop tumbling, stretched differently
//   particle_blood_drop_floor_1..4  24x10, pivot bottom centre: the splat each frame leaves
//   particle_blood_spray_1..6       72x32, pivot (0.2, 0.5): a streak thrown along +x, growing
//                                   and breaking into droplets
//   particle_blood_spray_floor_1..6 56x14, pivot bottom centre: its smear on the floor
//   particle_blood_cloud_1..8       64x64, pivot centre: mist swelling and thinning out
//   particle_smoke_1..8             64x64, pivot centre: a pale puff (tinted by the renderer)
#include "tools/artgen/ParticleArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Surface.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

Paint Wet(const ValueNoise& noise, float alpha) {
    return [&noise, alpha](Vec p) {
        return Mix(palette::bloodBright, palette::bloodDark, noise.Fractal(p.x * 0.12f, p.y * 0.12f, 2))
            .WithAlpha(alpha);
    };
}

Bitmap Drop(int frame) {
    const ValueNoise noise(300 + static_cast<std::uint32_t>(frame));
    Bitmap b(16, 16);
    const float t = static_cast<float>(frame) / 3.0f;
    const float stretch = 1.0f + 0.6f * std::sin(t * std::numbers::pi_v<float>);
    b.Fill(Shape::Ellipse({8, 8}, {3.2f * stretch, 3.2f / stretch}), Wet(noise, 0.95f));
    b.Fill(Shape::Circle({8.0f - 2.0f * stretch, 7.0f}, 1.6f), Wet(noise, 0.9f));
    b.Fill(Shape::Circle({6.5f, 6.8f}, 0.9f), Solid(palette::bloodBright.Shade(1.4f)));
    return b;
}

Bitmap DropSplat(int frame) {
    Bitmap b(24, 10);
    const std::uint32_t seed = 310 + static_cast<std::uint32_t>(frame);
    const ValueNoise noise(seed);
    const float w = 6.0f + 1.5f * static_cast<float>(frame);
    b.Fill(Shape::Ellipse({12, 7}, {w, 2.5f}), Wet(noise, 0.9f));
    for (int d = 0; d < 3; ++d) {
        const float x = 12.0f + (noise.Lattice(d, 1) - 0.5f) * 20.0f;
        b.Fill(Shape::Circle({x, 7.5f}, 0.8f + noise.Lattice(d, 2)), Wet(noise, 0.85f));
    }
    return b;
}

// The streak: a tapering jet from the wound that breaks up into droplets as it flies.
Bitmap Spray(int frame) {
    const ValueNoise noise(320 + static_cast<std::uint32_t>(frame));
    Bitmap b(72, 32);
    const float t = static_cast<float>(frame) / 5.0f;
    const Vec root{14, 16};
    const float reach = 14.0f + 44.0f * t;
    const float jet = reach * (1.0f - 0.6f * t);
    b.Fill(Shape::Capsule(root, root + Vec{jet, -1.0f}, 4.5f - 2.0f * t, 1.2f), Wet(noise, 0.95f - 0.25f * t));
    for (int d = 0; d < 12; ++d) {
        const float k = noise.Lattice(d, 3);
        const float x = root.x + jet * 0.5f + (reach - jet * 0.5f) * k;
        const float y = root.y + (noise.Lattice(d, 4) - 0.5f) * (4.0f + 14.0f * t);
        const float r = (0.8f + 1.6f * noise.Lattice(d, 5)) * (1.0f - 0.3f * k);
        b.Fill(Shape::Capsule({x - r * 2.0f * t, y}, {x, y}, r * 0.7f, r), Wet(noise, 0.9f - 0.3f * t));
    }
    b.Fill(Shape::Circle(root, 3.5f - 2.0f * t), Solid(palette::bloodDark.WithAlpha(0.9f)));
    return b;
}

Bitmap SpraySmear(int frame) {
    const ValueNoise noise(330 + static_cast<std::uint32_t>(frame));
    Bitmap b(56, 14);
    const float len = 12.0f + 6.0f * static_cast<float>(frame);
    b.Fill(Shape::Capsule({28.0f - len * 0.5f, 10}, {28.0f + len * 0.5f, 10}, 3.2f, 1.5f), Wet(noise, 0.9f));
    for (int d = 0; d < 6; ++d) {
        const float x = 28.0f + (noise.Lattice(d, 1) - 0.5f) * (len + 16.0f);
        b.Fill(Shape::Ellipse({x, 10.5f}, {1.0f + 1.5f * noise.Lattice(d, 2), 1.0f}), Wet(noise, 0.85f));
    }
    return b;
}

// A soft puff: lumpy, densest in the middle, thinning and spreading frame by frame.
Bitmap Puff(int frame, int frames, Rgba inner, Rgba outer, std::uint32_t seed, float startAlpha) {
    const ValueNoise noise(seed);
    Bitmap b(64, 64);
    const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
    const float radius = 9.0f + 19.0f * std::sqrt(t);
    const float alpha = startAlpha * (1.0f - 0.85f * t);
    b.Fill(Ragged({32, 32}, radius, 0.25f, seed, 6), [&](Vec p) {
        const float d = std::hypot(p.x - 32.0f, p.y - 32.0f) / radius;
        const float lumps = noise.Fractal(p.x * 0.09f + t * 2.0f, p.y * 0.09f, 3);
        const float a = alpha * std::clamp(1.1f - d, 0.0f, 1.0f) * (0.55f + 0.6f * lumps);
        return Mix(inner, outer, std::clamp(d + 0.3f * t, 0.0f, 1.0f)).WithAlpha(std::clamp(a, 0.0f, 1.0f));
    });
    return b;
}

}  // namespace

void DrawParticleArt(SpriteWriter& out) {
    SpriteSettings centre;
    SpriteSettings floor;
    floor.pivot = {0.5f, 0.0f};
    SpriteSettings jet;
    jet.pivot = {0.2f, 0.5f};
    for (int f = 0; f < 4; ++f) {
        out.Write("particle_blood_drop_" + std::to_string(f + 1), Drop(f), centre);
        out.Write("particle_blood_drop_floor_" + std::to_string(f + 1), DropSplat(f), floor);
    }
    for (int f = 0; f < 6; ++f) {
        out.Write("particle_blood_spray_" + std::to_string(f + 1), Spray(f), jet);
        out.Write("particle_blood_spray_floor_" + std::to_string(f + 1), SpraySmear(f), floor);
    }
    for (int f = 0; f < 8; ++f) {
        out.Write("particle_blood_cloud_" + std::to_string(f + 1),
                  Puff(f, 8, palette::bloodBright, palette::bloodDark, 340, 1.0f), centre);
        out.Write("particle_smoke_" + std::to_string(f + 1),
                  Puff(f, 8, Rgba::Hex(0xdedbd4), Rgba::Hex(0x9c9890), 350, 0.8f), centre);
    }
}

}  // namespace dh::artgen
