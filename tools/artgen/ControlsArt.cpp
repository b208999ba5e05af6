/*
 * Draws five round touch buttons and the two pieces of a health bar, and writes each under its own
 * sprite name. Every button starts from a fresh Disc and lays its glyph on top, with coordinates
 * given directly in the 96 by 96 picture. The glyphs share one pale colour, and lower alpha marks
 * their secondary strokes.
 */
#include "tools/artgen/ControlsArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace dh::artgen {
namespace {

constexpr int size = 96;
constexpr Vec centre{48, 48};
const Rgba glyph = Rgba::Hex(0xd9d0c3, 0.92f);

// A dark disc with a worn rim, the ground every button's glyph sits on.
Bitmap Disc() {
    Bitmap b(size, size);
    b.Fill(Shape::Circle(centre, 44), Solid(palette::ink.WithAlpha(0.55f)));
    // Cutting the circle of radius 40 out of the one of 44 leaves a rim 4 pixels wide.
    b.Fill(Shape::Circle(centre, 44).Minus(Shape::Circle(centre, 40)), Solid(Rgba::Hex(0x8a7f72, 0.7f)));
    return b;
}

Bitmap Arrow(bool right) {
    Bitmap b = Disc();
    // Mirrors the triangle about x = 48: its tip lands at 70 for right and at 26 for left.
    const float s = right ? 1.0f : -1.0f;
    b.Fill(Shape::Polygon({{48 + 22 * s, 48}, {48 - 10 * s, 22}, {48 - 10 * s, 74}}), Solid(glyph));
    return b;
}

// A boot swung forward.
Bitmap Kick() {
    Bitmap b = Disc();
    b.Fill(Shape::Capsule({34, 20}, {40, 56}, 8, 8), Solid(glyph));
    b.Fill(Shape::Polygon({{32, 52}, {50, 52}, {74, 60}, {76, 72}, {32, 72}}), Solid(glyph));
    for (int line = 0; line < 3; ++line) {
        const float y = 34.0f + 10.0f * static_cast<float>(line);
        b.Fill(Shape::Capsule({58, y}, {76, y - 6}, 2, 1), Solid(glyph.WithAlpha(0.6f)));
    }
    return b;
}

// A magazine with a turning arrow round it.
Bitmap Reload() {
    Bitmap b = Disc();
    b.Fill(Shape::Polygon({{40, 28}, {54, 28}, {58, 68}, {44, 70}}), Solid(glyph));
    const Shape ring = Shape::Circle(centre, 30).Minus(Shape::Circle(centre, 24));
    // The box cuts away the ring's upper right quarter. The arrowhead below sits on the open end
    // at the top and points into the gap, so the turn reads as clockwise.
    b.Fill(ring.Minus(Shape::Box({48, 10}, {90, 48})), Solid(glyph.WithAlpha(0.75f)));
    b.Fill(Shape::Polygon({{48, 10}, {62, 19}, {48, 28}}), Solid(glyph.WithAlpha(0.75f)));
    return b;
}

// Two guns crossed by a swap arrow.
Bitmap Switch() {
    Bitmap b = Disc();
    b.Fill(Shape::Box({20, 30}, {70, 38}, 2), Solid(glyph));
    b.Fill(Shape::Box({22, 36}, {32, 50}, 2), Solid(glyph));
    b.Fill(Shape::Box({28, 58}, {76, 66}, 2), Solid(glyph.WithAlpha(0.8f)));
    // This grip is at the right end and the upper gun's at the left, so the two guns point
    // opposite ways, each with its arrow.
    b.Fill(Shape::Box({64, 64}, {74, 78}, 2), Solid(glyph.WithAlpha(0.8f)));
    b.Fill(Shape::Polygon({{74, 20}, {84, 34}, {74, 48}}), Solid(glyph));
    b.Fill(Shape::Polygon({{22, 52}, {12, 62}, {22, 72}}), Solid(glyph.WithAlpha(0.8f)));
    return b;
}

Bitmap BarFrame() {
    Bitmap b(204, 24);
    b.Fill(Shape::Box({0, 0}, {204, 24}, 5), Solid(palette::ink.WithAlpha(0.75f)));
    b.Fill(Shape::Box({0, 0}, {204, 24}, 5).Minus(Shape::Box({2, 2}, {202, 22}, 4)), Solid(Rgba::Hex(0x8a7f72, 0.8f)));
    return b;
}

Bitmap BarFill() {
    // Smaller than the frame by 8 pixels each way, which leaves a 4 pixel border all round when
    // centred; change both sizes together.
    Bitmap b(196, 16);
    b.Fill(Shape::Box({0, 0}, {196, 16}, 3), VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xb0b0b0), 0, 16));
    return b;
}

}  // namespace

void DrawControlsArt(SpriteWriter& out) {
    out.Write("control_left", Arrow(false));
    out.Write("control_right", Arrow(true));
    out.Write("control_kick", Kick());
    out.Write("control_reload", Reload());
    out.Write("control_switch", Switch());
    out.Write("control_health_frame", BarFrame());
    out.Write("control_health_fill", BarFill());
}

}  // namespace dh::artgen
