#include "tools/artgen/MineArt.h"

#include "tools/artgen/Palette.h"
#include "tools/artgen/Surface.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

const Rgba olive = Rgba::Hex(0x3f4630);
const Rgba oliveDark = Rgba::Hex(0x2a2f20);
const Rgba rubber = Rgba::Hex(0x1c1b19);
const Rgba ledOff = Rgba::Hex(0x4a1010);
const Rgba stencil = Rgba::Hex(0xa89a74, 0.75f);

// Light from above: the top of a shape a little brighter than its foot.
void TopLight(Bitmap& b) {
    const auto h = static_cast<float>(b.Height());
    b.ShadeAll([h](Vec p, const Rgba&) { return 1.15f - 0.35f * p.y / h; });
}

// The unlit lens of the arming light, set in a small housing.
void Led(Bitmap& b, Vec at) {
    b.Fill(Shape::Circle(at, 3.2f), Solid(palette::ink));
    b.Fill(Shape::Circle(at, 2.0f), Solid(ledOff));
}

// ПМН: a squat bakelite drum with a black rubber pressure cap.
Bitmap Pmn() {
    Bitmap b(44, 22);
    const ValueNoise grain(301);
    b.Fill(Shape::Box({2, 8}, {42, 22}, 3), Mottled(olive, grain, 0.2f, 0.12f));
    b.Fill(Shape::Box({2, 18}, {42, 22}, 2), Solid(oliveDark));
    b.Fill(Shape::Ellipse({22, 8}, {15, 4}), Solid(rubber));
    b.Fill(Shape::Ellipse({22, 7}, {11, 2.5f}), Solid(Rgba::Hex(0x2c2a27)));
    b.Fill(Shape::Box({34, 11}, {42, 16}, 1), Solid(palette::metal));
    Led(b, {10, 13});
    TopLight(b);
    b.Outline(1.5f, palette::ink);
    return b;
}

// ОЗМ-72: a tall steel can on a stake with its fuse on top; it jumps before it bursts.
Bitmap Ozm() {
    Bitmap b(34, 46);
    const ValueNoise rustSpots(302);
    b.Fill(Shape::Box({15, 38}, {19, 46}), Solid(palette::metal.Shade(0.7f)));
    b.Fill(Shape::Box({5, 12}, {29, 40}, 2), Mottled(olive.Shade(0.9f), rustSpots, 0.25f, 0.18f));
    for (const float y : {18.0f, 27.0f, 36.0f}) b.Fill(Shape::Box({5, y}, {29, y + 1.5f}), Solid(oliveDark));
    b.Fill(Shape::Box({3, 10}, {31, 14}, 1), Solid(oliveDark.Shade(0.9f)));
    b.Fill(Shape::Box({14, 2}, {20, 11}, 1), Solid(palette::metal));
    b.Fill(Shape::Box({12, 0}, {22, 4}, 1), Solid(palette::metal.Shade(1.2f)));
    b.Fill(Shape::Box({8, 22}, {26, 24}), Solid(stencil));
    Led(b, {24, 31});
    TopLight(b);
    b.Outline(1.5f, palette::ink);
    return b;
}

// ТМ-62: a wide flat anti-tank disc, its fuse well in the middle.
Bitmap Tm62() {
    Bitmap b(70, 24);
    const ValueNoise grain(303);
    b.Fill(Shape::Polygon({{2, 22}, {6, 10}, {64, 10}, {68, 22}}), Mottled(olive.Shade(0.85f), grain, 0.15f, 0.14f));
    b.Fill(Shape::Box({1, 19}, {69, 24}, 2), Solid(oliveDark));
    b.Fill(Shape::Ellipse({35, 10}, {29, 4}), Solid(olive.Shade(1.05f)));
    b.Fill(Shape::Box({26, 2}, {44, 10}, 2), Solid(palette::metal.Shade(0.85f)));
    b.Fill(Shape::Ellipse({35, 3}, {9, 2}), Solid(palette::metal.Shade(1.25f)));
    b.Fill(Shape::Box({10, 14}, {22, 16}), Solid(stencil));
    b.Fill(Shape::Box({48, 14}, {58, 16}), Solid(stencil));
    Led(b, {35, 15});
    TopLight(b);
    b.Outline(1.5f, palette::ink);
    return b;
}

// The arming light lit: a red point in a soft glow, drawn over the unlit lens.
Bitmap LedGlow() {
    Bitmap b(24, 24);
    for (int ring = 0; ring < 6; ++ring) {
        const float r = 12.0f - 1.6f * static_cast<float>(ring);
        b.Fill(Shape::Circle({12, 12}, r), Solid(Rgba::Hex(0xff2a1a, 0.12f)));
    }
    b.Fill(Shape::Circle({12, 12}, 2.6f), Solid(Rgba::Hex(0xffb0a0)));
    return b;
}

// A control's dark disc with the mine laid on it, larger.
Bitmap Icon(const Bitmap& mine, float scale) {
    Bitmap b(96, 96);
    b.Fill(Shape::Circle({48, 48}, 44), Solid(palette::ink.WithAlpha(0.55f)));
    b.Fill(Shape::Circle({48, 48}, 44).Minus(Shape::Circle({48, 48}, 40)), Solid(Rgba::Hex(0x8a7f72, 0.7f)));
    const auto w = static_cast<float>(mine.Width());
    const auto h = static_cast<float>(mine.Height());
    Bitmap big(static_cast<int>(w * scale), static_cast<int>(h * scale));
    for (int y = 0; y < big.Height(); ++y)
        for (int x = 0; x < big.Width(); ++x)
            big.At(x,
                   y) = mine.Sample({(static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale});
    b.Draw(big, {static_cast<float>(big.Width()) * 0.5f, static_cast<float>(big.Height()) * 0.5f}, {48, 50});
    // A red dot: the light of a mine that is live.
    b.Fill(Shape::Circle({72, 24}, 6), Solid(palette::ink));
    b.Fill(Shape::Circle({72, 24}, 4), Solid(palette::bloodBright));
    return b;
}

// The small button beside the mine control that goes to the next kind: two turning arrows.
Bitmap SwitchKind() {
    Bitmap b(64, 64);
    const Rgba glyph = Rgba::Hex(0xd9d0c3, 0.92f);
    b.Fill(Shape::Circle({32, 32}, 30), Solid(palette::ink.WithAlpha(0.55f)));
    b.Fill(Shape::Circle({32, 32}, 30).Minus(Shape::Circle({32, 32}, 27)), Solid(Rgba::Hex(0x8a7f72, 0.7f)));
    const Shape ring = Shape::Circle({32, 32}, 18).Minus(Shape::Circle({32, 32}, 13));
    b.Fill(ring.Minus(Shape::Box({0, 26}, {64, 38})), Solid(glyph));
    b.Fill(Shape::Polygon({{44, 26}, {56, 26}, {50, 36}}), Solid(glyph));
    b.Fill(Shape::Polygon({{8, 38}, {20, 38}, {14, 28}}), Solid(glyph));
    return b;
}

}  // namespace

void DrawMineArt(SpriteWriter& out) {
    // The pivot at the foot: a mine's position is where it rests on the floor. The bounding
    // mine's stake goes into the floor below that.
    SpriteSettings onFloor;
    onFloor.pivot = {0.5f, 0.0f};
    SpriteSettings onStake;
    onStake.pivot = {0.5f, 6.0f / 46.0f};
    const Bitmap pmn = Pmn();
    const Bitmap ozm = Ozm();
    const Bitmap tm62 = Tm62();
    out.Write("mine_pmn", pmn, onFloor);
    out.Write("mine_ozm", ozm, onStake);
    out.Write("mine_tm62", tm62, onFloor);
    out.Write("mine_led", LedGlow());
    out.Write("icon_mine_pmn", Icon(pmn, 1.6f));
    out.Write("icon_mine_ozm", Icon(ozm, 1.3f));
    out.Write("icon_mine_tm62", Icon(tm62, 1.0f));
    out.Write("control_mine_switch", SwitchKind());
}

}  // namespace dh::artgen
