/*
 * Paints the interface sprites and the logo from layered shapes, then writes them through the
 * SpriteWriter. Each helper returns a complete Bitmap, painted from back to front, so the order of
 * fills decides what stays visible. DrawUiArt pairs the pictures with their names and, for the
 * stretchable ones, with borders that must match the geometry drawn here.
 */
#include "tools/artgen/UiArt.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

// A plate with a bevelled rim; the corners stay inside `border` so it slices cleanly.
Bitmap Plate(int width, int height, float radius, Rgba face, Rgba rim) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const ValueNoise scratch(111);
    Bitmap plate(width, height);
    // Three nested boxes make the bevel: ink at the edge, the rim 2 pixels in and the face 5
    // pixels in. Each radius shrinks with its inset so the corners stay roughly parallel.
    plate.Fill(Shape::Box({0, 0}, {w, h}, radius), Solid(palette::ink));
    plate.Fill(Shape::Box({2, 2}, {w - 2, h - 2}, radius - 1), Solid(rim));
    // The noise runs four times faster down than across, which stretches it into horizontal
    // scratches. It shades the gradient by 0.92 to 1.04.
    plate.Fill(Shape::Box({5, 5}, {w - 5, h - 5}, radius - 3), [&](Vec p) {
        return VerticalGradient(face.Shade(1.25f), face.Shade(0.8f), 5, h - 5)(p).Shade(
            0.92f + 0.12f * scratch.Fractal(p.x * 0.1f, p.y * 0.4f, 3));
    });
    plate.Fill(Shape::Box({6, 5}, {w - 6, 7}, 1), Solid(Rgba::Hex(0xffffff, 0.12f)));
    // Bolts reach 9 + 2.5 = 11.5 pixels from the edges, inside the 20 and 24 pixel borders set in
    // DrawUiArt, so slicing does not stretch them.
    for (const Vec bolt : {Vec{9, 9}, Vec{w - 9, 9}, Vec{9, h - 9}, Vec{w - 9, h - 9}}) {
        plate.Fill(Shape::Circle(bolt, 2.5f), Solid(palette::metal.Shade(1.3f)));
        plate.Fill(Shape::Circle(bolt + Vec{0.5f, 0.5f}, 1.0f), Solid(palette::ink));
    }
    return plate;
}

Bitmap Track(bool filled) {
    Bitmap track(256, 20);
    // Both variants share the canvas and the inner box, so the fill lies exactly over the groove.
    // The groove is darker at the top to look sunken, while the fill is brighter there.
    if (!filled) {
        track.Fill(Shape::Box({0, 0}, {256, 20}, 10), Solid(palette::ink));
        track.Fill(Shape::Box({2, 2}, {254, 18}, 8),
                   VerticalGradient(palette::uiPanel.Shade(0.6f), palette::uiPanel.Shade(1.3f), 2, 18));
    } else {
        track.Fill(Shape::Box({2, 2}, {254, 18}, 8), VerticalGradient(palette::bloodBright, palette::bloodDark, 2, 18));
        track.Fill(Shape::Box({8, 4}, {248, 7}, 1.5f), Solid(Rgba::Hex(0xffffff, 0.18f)));
    }
    return track;
}

Bitmap Handle() {
    Bitmap handle(40, 40);
    handle.Fill(Shape::Circle({20, 20}, 17), Solid(palette::ink));
    // The gradient limits 5 and 35 are the top and bottom of this disc, 20 - 15 and 20 + 15.
    handle.Fill(Shape::Circle({20, 20}, 15), VerticalGradient(palette::uiLight, palette::uiLight.Shade(0.5f), 5, 35));
    handle.Fill(Shape::Circle({20, 20}, 8), Solid(palette::uiEdge));
    handle.Fill(Shape::Circle({18, 18}, 3), Solid(Rgba::Hex(0xffffff, 0.25f)));
    return handle;
}

Bitmap Heart() {
    Bitmap heart(64, 64);
    // Two round lobes and a triangle are joined into one shape, so the gradient and the ink rim
    // treat them as a whole.
    const Shape shape = Shape::Circle({22, 24}, 14)
                            .Union(Shape::Circle({42, 24}, 14))
                            .Union(Shape::Polygon({{9, 30}, {55, 30}, {32, 56}}));
    // The grown copy goes down first; the heart then covers all but a 3 pixel rim of it.
    heart.Fill(shape.Grown(3), Solid(palette::ink));
    heart.Fill(shape, VerticalGradient(palette::bloodBright.Shade(1.2f), palette::bloodDark, 10, 56));
    heart.Fill(Shape::Ellipse({21, 20}, {6, 4}), Solid(Rgba::Hex(0xffffff, 0.35f)));
    return heart;
}

Bitmap Coin() {
    Bitmap coin(64, 64);
    coin.Fill(Shape::Circle({32, 32}, 27), Solid(palette::ink));
    coin.Fill(Shape::Circle({32, 32}, 24),
              VerticalGradient(palette::gold.Shade(1.3f), palette::gold.Shade(0.6f), 8, 56));
    // Subtracting the inner disc leaves a ring 2.5 pixels wide.
    coin.Fill(Shape::Circle({32, 32}, 18).Minus(Shape::Circle({32, 32}, 15.5f)), Solid(palette::gold.Shade(0.55f)));
    // A skull stamped in the middle.
    coin.Fill(Shape::Circle({32, 29}, 8).Union(Shape::Box({27, 31}, {37, 40}, 2)), Solid(palette::gold.Shade(0.55f)));
    // The eyes are lighter than the skull, so they have to be painted after it.
    coin.Fill(Shape::Circle({29, 29}, 2.2f), Solid(palette::gold.Shade(1.2f)));
    coin.Fill(Shape::Circle({35, 29}, 2.2f), Solid(palette::gold.Shade(1.2f)));
    coin.Fill(Shape::Ellipse({24, 20}, {6, 3}), Solid(Rgba::Hex(0xffffff, 0.3f)));
    return coin;
}

// DEADHALL in bone-coloured strokes, dripping blood.
Bitmap Logo() {
    using Stroke = std::pair<Vec, Vec>;
    // Letters are strokes in a unit cell with y pointing down; the loop below scales them by cellW
    // and cellH. They stop at 0.9 or less across, which leaves room before the next letter.
    const std::vector<Stroke> d = {{{0, 0}, {0, 1}},           {{0, 0}, {0.55f, 0}},
                                   {{0.55f, 0}, {0.9f, 0.3f}}, {{0.9f, 0.3f}, {0.9f, 0.7f}},
                                   {{0.9f, 0.7f}, {0.55f, 1}}, {{0.55f, 1}, {0, 1}}};
    const std::vector<Stroke> e = {
        {{0, 0}, {0, 1}}, {{0, 0}, {0.9f, 0}}, {{0, 0.5f}, {0.7f, 0.5f}}, {{0, 1}, {0.9f, 1}}};
    const std::vector<Stroke> a = {{{0, 1}, {0.45f, 0}}, {{0.45f, 0}, {0.9f, 1}}, {{0.2f, 0.62f}, {0.7f, 0.62f}}};
    const std::vector<Stroke> h = {{{0, 0}, {0, 1}}, {{0.9f, 0}, {0.9f, 1}}, {{0, 0.5f}, {0.9f, 0.5f}}};
    const std::vector<Stroke> l = {{{0, 0}, {0, 1}}, {{0, 1}, {0.85f, 1}}};
    // Pointers let the repeated D, A and L share one stroke list.
    const std::vector<const std::vector<Stroke>*> word = {&d, &e, &a, &d, &h, &a, &l, &l};

    Bitmap logo(820, 230);
    // The last letter starts at 40 + 96 * 7 = 712, so the word fits the 820 pixel canvas. A longer
    // word or wider advance needs a wider one.
    const float left = 40, top = 40, cellW = 62, cellH = 110, advance = 96, thickness = 11;
    std::vector<Shape> strokes;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Vec origin{left + advance * static_cast<float>(i), top};
        for (const auto& [from, to] : *word[i])
            strokes.push_back(Shape::Capsule(origin + Vec{from.x * cellW, from.y * cellH},
                                             origin + Vec{to.x * cellW, to.y * cellH}, thickness, thickness));
    }
    // Strokes are merged before growing, so the ink follows the outside of each letter and does
    // not cut across the joints.
    Shape letters = strokes.front();
    for (std::size_t i = 1; i < strokes.size(); ++i) letters = letters.Union(strokes[i]);
    const ValueNoise grime(121), drips(122);
    logo.Fill(letters.Grown(5), Solid(palette::ink));
    logo.Fill(letters, [&](Vec p) {
        return VerticalGradient(palette::bone, palette::bone.Shade(0.55f), top, top + cellH)(p).Shade(
            0.85f + 0.25f * grime.Fractal(p.x * 0.05f, p.y * 0.05f, 4));
    });
    // Blood soaks down from the top of the letters and runs off their feet.
    logo.FillInside(Shape::Box({0, 0}, {820, top + 12}), [&](Vec p) {
        // Alpha holds at 0.85 down to y = 32, is half that at 42 and reaches zero at 52, exactly
        // where the box ends, so no hard edge shows.
        return palette::blood.WithAlpha(0.85f * (1.0f - std::max(0.0f, p.y - top + 8.0f) / 20.0f));
    });
    // Only the feet of the letters drip: the bottom of D, E, A's legs, H and L.
    const float footX[] = {0.1f, 0.5f, 1.2f, 1.75f, 2.05f, 2.9f, 3.3f, 4.05f, 4.9f, 5.85f, 6.4f, 7.55f};
    for (std::size_t i = 0; i < std::size(footX); ++i) {
        const int k = static_cast<int>(i);
        // Row 0 of the noise sets the sideways jitter and row 1 the length, so the two vary
        // independently yet repeat on every run.
        const float x = left + advance * footX[i] + 8.0f * drips.Lattice(k, 0);
        const float length = 10.0f + 46.0f * drips.Lattice(k, 1);
        const float y0 = top + cellH + thickness - 3.0f;
        // Starts 8 pixels above y0 so the drip overlaps the letter. The longest one ends at 158 +
        // 56 + 3 + 5 = 222, within the 230 pixel canvas.
        logo.Fill(Shape::Capsule({x, y0 - 8}, {x, y0 + length}, 6.0f, 3.0f), Solid(palette::blood));
        logo.Fill(Shape::Circle({x, y0 + length + 3}, 5.0f), Solid(palette::blood));
    }
    return logo;
}

}  // namespace

void DrawUiArt(SpriteWriter& out) {
    out.Write("ui_button", Plate(240, 72, 10, palette::uiPanel.Shade(1.4f), palette::uiEdge),
              {{0.5f, 0.5f}, 100, {20, 20, 20, 20}});
    out.Write("ui_panel", Plate(128, 128, 12, palette::uiPanel, palette::uiPanel.Shade(1.8f)),
              {{0.5f, 0.5f}, 100, {24, 24, 24, 24}});
    // Borders of 10 pixels left and right match the rounded ends; the zeros leave the height
    // unsliced.
    out.Write("ui_slider_track", Track(false), {{0.5f, 0.5f}, 100, {10, 0, 10, 0}});
    out.Write("ui_slider_fill", Track(true), {{0.5f, 0.5f}, 100, {10, 0, 10, 0}});
    // The default settings apply from here on: centre pivot, 100 pixels per unit and no border.
    out.Write("ui_slider_handle", Handle());
    out.Write("ui_heart", Heart());
    out.Write("ui_coin", Coin());
    out.Write("logo", Logo());
}

}  // namespace dh::artgen
