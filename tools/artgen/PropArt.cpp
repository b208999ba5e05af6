/*
 * Paints the room furniture in code: a crate, a barrel, a table, and the armory's weapon rack and
 * long bench. DrawPropArt calls one function per picture; each builds its own Bitmap layer by
 * layer, later fills covering earlier ones, closes it with an ink outline and returns it to be
 * written under its sprite name. The wooden surfaces get their grain from Wood, which turns a
 * colour, a noise seed and two stretch factors into a paint. The pictures share no state, so one
 * can be changed without touching another.
 */
#include "tools/artgen/PropArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

// The noise is sampled at a different rate along each axis, and the grain runs along the axis with
// the small factor, where the value changes slowly. With 0.02 across and 0.3 down the streaks lie
// flat; swapping the two stands them upright. The lambda holds its own copies of the colour, the
// factors and the noise, so the paint can outlive this call.
Paint Wood(Rgba base, std::uint32_t seed, float stretchX, float stretchY) {
    return [=, grain = ValueNoise(seed)](Vec p) {
        return base.Shade(0.75f + 0.4f * grain.Fractal(p.x * stretchX, p.y * stretchY, 4));
    };
}

Bitmap Crate() {
    Bitmap crate(96, 96);
    crate.Fill(Shape::Box({4, 4}, {92, 92}, 2), Wood(palette::crateWood, 51, 0.02f, 0.3f));
    // Planks run across; the braces frame them and cross corner to corner.
    for (int i = 1; i < 4; ++i) {
        // For i = 1, 2, 3 the seams fall at y 26, 48 and 70, cutting the 88 pixel face into four
        // planks of 22.
        const float y = 4.0f + 22.0f * static_cast<float>(i);
        crate.Fill(Shape::Box({4, y - 1}, {92, y + 1}), palette::ink.WithAlpha(0.7f));
    }
    const Paint brace = Wood(palette::crateWood.Shade(0.8f), 52, 0.3f, 0.02f);
    // The thicker dark capsule goes first and leaves a thin shadow along both sides of the brace.
    // The frame boards painted next cover its ends.
    crate.Fill(Shape::Capsule({14, 82}, {82, 14}, 7, 7), palette::ink.WithAlpha(0.6f));
    crate.Fill(Shape::Capsule({14, 82}, {82, 14}, 6, 6), brace);
    for (const auto& [lo, hi] :
         {std::pair<Vec, Vec>{{4, 4}, {92, 16}}, {{4, 80}, {92, 92}}, {{4, 4}, {16, 92}}, {{80, 4}, {92, 92}}}) {
        crate.Fill(Shape::Box(lo, hi), brace);
        // Subtracting the same board shrunk by 1.5 pixels a side leaves just its rim, which
        // separates boards painted with the same wood.
        crate.Fill(Shape::Box(lo, hi).Minus(Shape::Box({lo.x + 1.5f, lo.y + 1.5f}, {hi.x - 1.5f, hi.y - 1.5f})),
                   palette::ink.WithAlpha(0.5f));
    }
    // The frame boards are 12 pixels wide and overlap in the corners, so a nail at (10, 10) sits
    // in the middle of the square from 4 to 16.
    for (const Vec n : {Vec{10, 10}, Vec{86, 10}, Vec{10, 86}, Vec{86, 86}})
        crate.Fill(Shape::Circle(n, 2), palette::nail);
    // Stencilled mark, half worn away.
    const ValueNoise wear(53);
    crate.Fill(Shape::Box({36, 40}, {60, 56}).Minus(Shape::Box({40, 44}, {56, 52})), [&](Vec p) {
        return palette::ink.WithAlpha(wear.Fractal(p.x * 0.2f, p.y * 0.2f, 2) > 0.45f ? 0.55f : 0.0f);
    });
    // Light falls from 1.1 at the top through 0.925 at y 48 to about 0.75 at the bottom. It runs
    // after the last fill so that boards, nails and mark darken together, and before the outline
    // so that the ink keeps its own colour.
    crate.ShadeAll([](Vec p, const Rgba&) { return 1.1f - 0.35f * p.y / 96.0f; });
    crate.Outline(2, palette::ink);
    return crate;
}

Bitmap Barrel() {
    Bitmap barrel(76, 104);
    // The ellipse is 64 pixels wide and the box 60, so the sides bulge by 2 pixels at mid height.
    const Shape body = Shape::Box({8, 6}, {68, 100}, 10).Union(Shape::Ellipse({38, 53}, {32, 44}));
    const ValueNoise rustNoise(61);
    barrel.Fill(body, [&](Vec p) {
        // Round: light from the upper left falling off towards the right edge.
        const float across = (p.x - 30.0f) / 34.0f;
        // Brightest at x 30, left of the middle: 1.15 there, 0.6 at x 64. The squared distance
        // darkens slowly at first and then quickly, which is what makes the surface look round.
        Rgba c = palette::barrelPaint.Shade(1.15f - 0.55f * across * across);
        const float r = rustNoise.Fractal(p.x * 0.08f, p.y * 0.05f, 4);
        // Rust starts at a noise value of 0.55 and is full from 0.75; 0.65 gives an even mix. The
        // ramp softens the patches' edges.
        if (r > 0.55f) c = Mix(c, palette::rust, std::min(1.0f, (r - 0.55f) * 5.0f));
        return c;
    });
    for (const float y : {20.0f, 86.0f}) {
        // These bands span the whole picture, wider than the barrel, so FillInside rather than
        // Fill is needed to hold them to its silhouette.
        barrel.FillInside(Shape::Box({0, y - 3}, {76, y + 3}), Solid(palette::metal.Shade(0.9f)));
        barrel.FillInside(Shape::Box({0, y - 3}, {76, y - 1.5f}), Solid(palette::gunEdge));
    }
    barrel.FillInside(Shape::Box({0, 6}, {76, 9}), Solid(palette::metal.Shade(1.2f)));
    // A warning diamond, chipped.
    barrel.FillInside(Shape::Polygon({{38, 38}, {52, 53}, {38, 68}, {24, 53}}), Solid(Rgba::Hex(0x8a6a2a)));
    barrel.FillInside(Shape::Polygon({{38, 44}, {46, 53}, {38, 62}, {30, 53}}), Solid(palette::ink.WithAlpha(0.7f)));
    barrel.FillInside(Shape::Ellipse({56, 60}, {4, 18}), Solid(Rgba::Hex(0xffffff, 0.06f)));
    barrel.Outline(2, palette::ink);
    return barrel;
}

Bitmap Table() {
    Bitmap table(184, 92);
    const Paint top = Wood(palette::doorWood.Shade(1.2f), 71, 0.01f, 0.4f);
    const Paint leg = Wood(palette::doorWood, 72, 0.3f, 0.02f);
    table.Fill(Shape::Box({4, 6}, {180, 20}, 3), top);
    table.Fill(Shape::Box({4, 6}, {180, 9}, 2), Solid(palette::doorWood.Shade(1.6f)));
    table.Fill(Shape::Box({14, 20}, {170, 30}), leg);
    table.Fill(Shape::Box({14, 28}, {170, 30}), Solid(palette::ink.WithAlpha(0.6f)));
    table.Fill(Shape::Polygon({{16, 30}, {28, 30}, {26, 88}, {18, 88}}), leg);
    table.Fill(Shape::Polygon({{156, 30}, {168, 30}, {166, 88}, {158, 88}}), leg);
    // The back legs in the shadow behind.
    table.Fill(Shape::Box({40, 30}, {47, 80}), Solid(palette::doorWood.Shade(0.45f)));
    // Both back legs stop at y 80, 8 pixels above the front feet, which sets them further away.
    table.Fill(Shape::Box({137, 30}, {144, 80}), Solid(palette::doorWood.Shade(0.45f)));
    // A bottle and a dark stain on top.
    table.Fill(Shape::Box({121, 0}, {129, 7}, 2), Solid(Rgba::Hex(0x2c3b2a)));
    table.Fill(Shape::Ellipse({60, 8}, {18, 2}), Solid(palette::bloodDark.WithAlpha(0.8f)));
    // The drip narrows as it runs from the stain down to the apron's lower edge at y 30, so it has
    // to be painted after the apron.
    table.Fill(Shape::Capsule({66, 10}, {67, 30}, 1.8f, 1.0f), Solid(palette::bloodDark.WithAlpha(0.8f)));
    table.Outline(2, palette::ink);
    return table;
}

// The armory's wall rack: a framed board of dark planks with rows of peg holes and, for
// each of its four places, a pair of steel hooks a weapon hangs on.
Bitmap Rack() {
    constexpr int w = 580, h = 440;
    constexpr float fw = w, fh = h;
    Bitmap rack(w, h);
    rack.Fill(Shape::Box({0, 0}, {fw, fh}, 6), Wood(palette::doorWood.Shade(0.8f), 81, 0.02f, 0.5f));
    // The last seam, at x 576, lies under the right frame board, which is painted later and hides
    // it.
    for (float x = 72; x < fw; x += 72)  // the plank seams
        rack.Fill(Shape::Box({x - 1.0f, 14}, {x + 1.0f, fh - 14}), Solid(palette::ink.WithAlpha(0.55f)));
    // Pegs are 36 pixels apart across, half a plank, so every second column falls on a seam.
    for (float y = 40; y < fh - 20; y += 40)
        for (float x = 36; x < fw - 20; x += 36)
            rack.Fill(Shape::Circle({x, y}, 2.2f), Solid(palette::ink.WithAlpha(0.8f)));
    const Paint frame = Wood(palette::doorWood.Shade(1.25f), 82, 0.3f, 0.02f);
    rack.Fill(Shape::Box({0, 0}, {fw, 14}, 4), frame);
    rack.Fill(Shape::Box({0, fh - 14}, {fw, fh}, 4), frame);
    rack.Fill(Shape::Box({0, 0}, {14, fh}, 4), frame);
    rack.Fill(Shape::Box({fw - 14, 0}, {fw, fh}, 4), frame);
    // Hooks under each place, where the weapons' grips and barrels rest.
    for (const float cx : {145.0f, 435.0f})
        for (const float cy : {78.0f, 298.0f})
            for (const float dx : {-70.0f, 70.0f}) {
                // Places are centred at a quarter and three quarters of the board's width, and the
                // two rows are half its height apart. These are plain numbers, so they do not
                // follow a change to w or h.
                rack.Fill(Shape::Box({cx + dx - 4, cy}, {cx + dx + 4, cy + 22}, 2), Solid(palette::metal));
                // The lip starts at the upright's left side and reaches 8 pixels past its right,
                // so both hooks of a pair point right.
                rack.Fill(Shape::Box({cx + dx - 4, cy + 18}, {cx + dx + 12, cy + 24}, 2),
                          Solid(palette::metal.Shade(1.3f)));
            }
    rack.Outline(2, palette::ink);
    return rack;
}

// The long bench below the racks on which the rounds and the effects lie.
Bitmap Bench() {
    constexpr int w = 1220, h = 84;
    constexpr float fw = w, fh = h;
    Bitmap bench(w, h);
    const Paint top = Wood(palette::doorWood.Shade(1.2f), 83, 0.01f, 0.4f);
    const Paint leg = Wood(palette::doorWood, 84, 0.3f, 0.02f);
    bench.Fill(Shape::Box({4, 2}, {fw - 4, 18}, 3), top);
    bench.Fill(Shape::Box({4, 2}, {fw - 4, 5}, 2), Solid(palette::doorWood.Shade(1.6f)));
    bench.Fill(Shape::Box({14, 18}, {fw - 14, 30}), leg);
    bench.Fill(Shape::Box({14, 28}, {fw - 14, 30}), Solid(palette::ink.WithAlpha(0.6f)));
    // Here x is a leg's left side: the last leg runs from 1184 to 1196 and leaves 24 pixels to the
    // edge, the same as the first.
    for (const float x : {24.0f, fw / 2.0f, fw - 36.0f}) bench.Fill(Shape::Box({x, 30}, {x + 12, fh - 2}), leg);
    bench.Outline(2, palette::ink);
    return bench;
}

}  // namespace

void DrawPropArt(SpriteWriter& out) {
    out.Write("armory_rack", Rack());
    out.Write("armory_bench", Bench());
    out.Write("prop_crate", Crate());
    out.Write("prop_barrel", Barrel());
    out.Write("prop_table", Table());
}

}  // namespace dh::artgen
