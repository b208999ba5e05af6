/*
 * Paints a single 256 pixel icon from back to front: tile, red rim, skull, dark features, then
 * blood. The blood goes last because it has to run over the bone and into the sockets.
 */
#include "tools/artgen/IconArt.h"

#include "tools/artgen/Palette.h"

namespace dh::artgen {

void DrawIconArt(SpriteWriter& out) {
    Bitmap b(256, 256);
    const Rgba bone = Rgba::Hex(0xd9d0c3);
    const Rgba blood = Rgba::Hex(0x8f130d);
    b.Fill(Shape::Box({8, 8}, {248, 248}, 40), VerticalGradient(Rgba::Hex(0x2a2422), palette::ink, 8, 248));
    // Subtracting the inner box leaves a rim 8 pixels wide, with the tile's gradient untouched
    // inside it.
    b.Fill(Shape::Box({8, 8}, {248, 248}, 40).Minus(Shape::Box({16, 16}, {240, 240}, 34)),
           Solid(blood.WithAlpha(0.9f)));
    // The skull: a dome over a narrower jaw, dark sockets and a nose notch.
    b.Fill(Shape::Circle({128, 118}, 70), Solid(bone));
    b.Fill(Shape::Box({88, 150}, {168, 206}, 14), Solid(bone));
    b.Fill(Shape::Ellipse({100, 126}, {20, 24}), Solid(palette::ink));
    b.Fill(Shape::Ellipse({156, 126}, {20, 24}), Solid(palette::ink));
    b.Fill(Shape::Polygon({{128, 150}, {118, 170}, {138, 170}}), Solid(palette::ink));
    for (float x : {104.0f, 120.0f, 136.0f, 152.0f})
        b.Fill(Shape::Box({x - 2, 184}, {x + 2, 206}), Solid(palette::ink));
    // Blood running down from the crown.
    b.Fill(Shape::Circle({128, 118}, 70).Minus(Shape::Box({0, 62}, {256, 256})), Solid(blood));
    // Drips start at y 54, above the lower edge of the blood cap at 62, so they join it without a
    // gap.
    const struct { float x, length, width; } drips[] = {{92, 40, 6}, {112, 64, 7}, {140, 52, 6}, {162, 30, 5}};
    for (const auto& d : drips) {
        b.Fill(Shape::Capsule({d.x, 54}, {d.x, 54 + d.length}, d.width, d.width * 0.8f), Solid(blood));
    }
    out.Write("app_icon", b);
}

}  // namespace dh::artgen
