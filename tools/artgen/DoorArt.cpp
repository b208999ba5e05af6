/*
 * Paints the door, the boarded doorway and the exit sign by stacking fills, later ones covering
 * earlier ones, so statement order is layer order. The builders share no state; DrawDoorArt runs
 * them in turn and hands the results to the writer by name. The first two must keep the same 124
 * by 244 size for one to fit in the other's place.
 */
#include "tools/artgen/DoorArt.h"

#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

Bitmap CorridorDoor() {
    Bitmap door(124, 244);
    const ValueNoise grain(81);
    const Paint wood = [&](Vec p) {
        // The noise changes over ten times faster down the door than across it (0.35 against
        // 0.03), which draws the grain out into sideways streaks.
        return palette::doorWood.Shade(0.7f + 0.45f * grain.Fractal(p.x * 0.03f, p.y * 0.35f, 4));
    };
    // Frame, then the leaf with two sunk panels.
    door.Fill(Shape::Box({0, 0}, {124, 244}), Solid(palette::doorWood.Shade(0.45f)));
    // The leaf runs to the bottom edge, so the frame shows 10 pixels wide at the sides and top but
    // not at the foot.
    door.Fill(Shape::Box({10, 10}, {114, 244}), wood);
    for (const auto& [lo, hi] : {std::pair<Vec, Vec>{{22, 24}, {102, 110}}, {{22, 126}, {102, 228}}}) {
        door.Fill(Shape::Box(lo, hi, 2), Solid(palette::ink.WithAlpha(0.45f)));
        door.Fill(Shape::Box({lo.x + 4, lo.y + 4}, {hi.x - 4, hi.y - 4}, 2), wood);
    }
    door.Fill(Shape::Circle({98, 128}, 5), Solid(palette::metal.Shade(1.3f)));
    door.Fill(Shape::Circle({98, 128}, 2.5f), Solid(palette::ink));
    // A bloody hand dragged down from the handle.
    door.Fill(Shape::Ellipse({84, 112}, {9, 11}), Solid(palette::bloodDark.WithAlpha(0.85f)));
    for (int f = 0; f < 4; ++f) {
        const float x = 77.0f + 5.0f * static_cast<float>(f);
        door.Fill(Shape::Capsule({x, 104}, {x - 2, 70 - 4.0f * static_cast<float>(f % 2)}, 2.2f, 1.2f),
                  Solid(palette::bloodDark.WithAlpha(0.8f)));
    }
    // Shading follows the blood and handle so they darken with the wood, from 1.05 at the top to
    // 0.75 at the foot. The outline comes later so its ink stays unshaded.
    door.ShadeAll([](Vec p, const Rgba&) { return 1.05f - 0.3f * p.y / 244.0f; });
    door.Outline(2, palette::ink);
    return door;
}

// Red spray paint across the boarded-up doorway: the room behind it is done.
Bitmap ClearMark() {
    Bitmap mark(124, 244);
    const ValueNoise spray(91);
    const Paint board = [&](Vec p) {
        return palette::doorWood.Shade(0.55f + 0.35f * spray.Fractal(p.x * 0.3f, p.y * 0.02f, 3));
    };
    mark.Fill(Shape::Box({0, 0}, {124, 244}), Solid(palette::ink.WithAlpha(0.92f)));
    // The slanted boards overrun both sides by 4 pixels, which keeps their ends out of the
    // picture.
    for (const float y : {40.0f, 110.0f, 180.0f})
        mark.Fill(Shape::Polygon({{-4, y}, {128, y + 14}, {128, y + 40}, {-4, y + 26}}), board);
    const Paint paint = [&](Vec p) {
        return Rgba::Hex(0x8e1410).WithAlpha(spray.Fractal(p.x * 0.25f, p.y * 0.25f, 3) > 0.35f ? 0.9f : 0.55f);
    };
    mark.Fill(Shape::Capsule({18, 60}, {106, 190}, 8, 6), paint);
    mark.Fill(Shape::Capsule({106, 60}, {18, 190}, 8, 6), paint);
    mark.Outline(2, palette::ink);
    return mark;
}

// A dim plate with an arrow over a way out.
Bitmap ExitSign() {
    Bitmap sign(112, 48);
    sign.Fill(Shape::Box({0, 0}, {112, 48}, 6), Solid(Rgba::Hex(0x1a2a1c)));
    sign.Fill(Shape::Box({4, 4}, {108, 44}, 4), Solid(Rgba::Hex(0x2f5a36)));
    sign.Fill(Shape::Polygon({{24, 18}, {66, 18}, {66, 8}, {92, 24}, {66, 40}, {66, 30}, {24, 30}}),
              Solid(Rgba::Hex(0xd8e4cf)));
    sign.Outline(2, palette::ink);
    return sign;
}

}  // namespace

void DrawDoorArt(SpriteWriter& out) {
    out.Write("door_corridor", CorridorDoor());
    out.Write("door_mark_clear", ClearMark());
    out.Write("sign_exit", ExitSign());
}

}  // namespace dh::artgen
