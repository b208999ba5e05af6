/*
 * Paints a wooden barricade in five steps from whole to fallen, plus a plain bar and its frame,
 * and hands the pictures to the sprite writer. Stage layers posts, furniture, planks and blood in
 * that order, so later paint covers earlier paint, and then shades and outlines the whole. Every
 * noise seed is a fixed number, so a stage is drawn the same way on every run.
 */
#include "tools/artgen/BarricadeArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

constexpr int width = 160;
constexpr int height = 230;
// Must stay above 1, because Stage divides by stages - 1. The breaksAt values below also count on
// 4 being the last stage.
constexpr int stages = 5;

// The noise is sampled much faster in y than in x (0.35 against 0.02), which stretches it into
// streaks along x.
Paint Grain(Rgba base, std::uint32_t seed) {
    return [=, grain = ValueNoise(seed)](Vec p) {
        return base.Shade(0.7f + 0.45f * grain.Fractal(p.x * 0.02f, p.y * 0.35f, 4));
    };
}

// One plank from a to b; `fall` 0..1 drops and turns it with the stage of breaking.
void Plank(Bitmap& wall, Vec a, Vec b, float thickness, std::uint32_t seed, float fall) {
    // y grows downward, so a positive drop lowers the plank, measured from its lower end. With
    // ends at 24 and 34 and a fall of 0.45 it is 0.45 * (216 - 34) * 0.9, about 74 pixels.
    const float drop = fall * (height - 14.0f - std::max(a.y, b.y)) * 0.9f;
    const float sag = fall * 22.0f * ((seed % 2 != 0) ? 1.0f : -1.0f);
    const Vec pa{a.x, a.y + drop + sag};
    const Vec pb{b.x, b.y + drop - sag};
    // A slightly wider ink capsule goes underneath, because the outline at the end of Stage rings
    // only the joint silhouette and gives overlapping planks no edges of their own.
    wall.Fill(Shape::Capsule(pa, pb, thickness + 1.5f, thickness + 1.5f), palette::ink.WithAlpha(0.85f));
    wall.Fill(Shape::Capsule(pa, pb, thickness, thickness),
              Grain(palette::plank.Shade(0.9f + 0.05f * static_cast<float>(seed % 4)), seed));
    for (const Vec n : {Vec{pa.x + (pb.x - pa.x) * 0.1f, pa.y + (pb.y - pa.y) * 0.1f},
                        Vec{pa.x + (pb.x - pa.x) * 0.9f, pa.y + (pb.y - pa.y) * 0.9f}})
        wall.Fill(Shape::Circle(n, 2.2f), palette::nail);
}

Bitmap Stage(int stage) {
    Bitmap wall(width, height);
    const float damage = static_cast<float>(stage) / static_cast<float>(stages - 1);
    // Two posts hold it all; the far one gives way last.
    wall.Fill(Shape::Box({22, 10}, {38, height - 4.0f}, 3), Grain(palette::doorWood, 81));
    if (stage < stages - 1)
        wall.Fill(Shape::Box({118, 10 + damage * 60}, {134, height - 4.0f}, 3), Grain(palette::doorWood, 82));
    else wall.Fill(Shape::Capsule({60, height - 10.0f}, {150, height - 22.0f}, 8, 8), Grain(palette::doorWood, 82));
    // A crate and a table shoved against the planks at the bottom.
    wall.Fill(Shape::Box({34, 150}, {112, height - 4.0f}, 2), Grain(palette::crateWood, 83));
    wall.Fill(Shape::Box({34, 150}, {112, 156}), palette::ink.WithAlpha(0.6f));
    wall.Fill(Shape::Capsule({42, 218}, {104, 160}, 4, 4), palette::ink.WithAlpha(0.5f));
    // Planks across, each falling at its own stage.
    const struct {
        Vec a, b;
        int breaksAt;
    } planks[] = {{{8, 24}, {150, 34}, 4},   {{6, 58}, {152, 50}, 2},   {{10, 88}, {148, 96}, 3},
                  {{4, 120}, {154, 114}, 1}, {{12, 22}, {144, 120}, 3}, {{16, 130}, {140, 40}, 2}};
    std::uint32_t seed = 90;
    for (const auto& p : planks) {
        // A plank with breaksAt 1 stays at 0 in stage 0, then gets 0.45, 0.75 and finally 1, where
        // 1.05 is capped.
        const float fall = stage >= p.breaksAt ? std::min(1.0f, 0.45f + 0.3f * static_cast<float>(stage - p.breaksAt))
                                               : 0.0f;
        Plank(wall, p.a, p.b, 7.0f, seed++, fall);
    }
    // Gashes and blood from the hands that tore at it.
    const ValueNoise gore(99);
    wall.FillInside(Shape::Box({0, 0}, {static_cast<float>(width), static_cast<float>(height)}), [&](Vec p) {
        const float n = gore.Fractal(p.x * 0.05f, p.y * 0.05f, 3);
        // The threshold sinks from 0.68 in stage 0 to 0.56 in the last, so the same noise field
        // shows larger stains as damage rises.
        return palette::bloodDark.WithAlpha(n > 0.68f - 0.12f * damage ? 0.75f : 0.0f);
    });
    for (int i = 0; i < stage * 2; ++i) {
        const float x = 30.0f + 17.0f * static_cast<float>(i);
        wall.FillInside(Shape::Capsule({x, 60.0f + 9.0f * static_cast<float>(i % 3)},
                                       {x + 6, 110.0f + 7.0f * static_cast<float>(i % 4)}, 1.6f, 0.6f),
                        Solid(palette::blood.WithAlpha(0.85f)));
    }
    // Runs from about 1.05 at the top to 0.75 at the bottom, and comes before the outline so that
    // the ink ring is not shaded too.
    wall.ShadeAll([](Vec p, const Rgba&) { return 1.05f - 0.3f * p.y / static_cast<float>(height); });
    wall.Outline(2, palette::ink);
    return wall;
}

Bitmap BarFill() {
    Bitmap bar(64, 10);
    bar.Fill(Shape::Box({0, 0}, {64, 10}), Rgba::Hex(0xffffff));
    return bar;
}

Bitmap BarFrame() {
    Bitmap frame(72, 18);
    frame.Fill(Shape::Box({0, 0}, {72, 18}, 3), palette::ink.WithAlpha(0.85f));
    return frame;
}

}  // namespace

void DrawBarricadeArt(SpriteWriter& out) {
    for (int stage = 0; stage < stages; ++stage)
        out.Write("barricade_" + std::to_string(stage), Stage(stage), {{0.5f, 0.0f}, 100.0f, {}});
    // The fill grows from its left end.
    out.Write("barricade_bar", BarFill(), {{0.0f, 0.5f}, 100.0f, {}});
    out.Write("barricade_bar_frame", BarFrame());
}

}  // namespace dh::artgen
