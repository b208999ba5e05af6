/*
 * Paints the wall skins, night skies, decorations and furniture of the room levels and writes each
 * as a named sprite. DrawLevelArt is the entry: it calls one painter per picture, takes the
 * finished Bitmap by value and passes it to the writer, with a pivot where the picture needs its
 * own. The painters share no mutable state and seed their noise with fixed numbers. Inside a
 * painter the order matters, since later fills cover earlier ones and Outline rings only what is
 * painted by then.
 */
#include "tools/artgen/LevelArt.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/RoomArt.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

constexpr float wallBottom = 514.0f;  // the skirting board of the room picture starts here

// The weights add up to 1, so a grey of 0.4 has a luma of 0.4.
float Luma(const Rgba& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The room with its wallpaper repainted: `tint` over the wall's light and shade.
// The room with its wall painted over; the door and window go up after the paint.
Bitmap RepaintedRoom(Rgba tint, float contrast, bool tiles, bool openWindow = false) {
    const ValueNoise grime(91);
    return RoomPicture(
        [&](Bitmap& room) {
            // Only rows 28 to 513 are repainted; what lies above them and the skirting board below
            // keep their colours.
            for (int y = 28; y < static_cast<int>(wallBottom); ++y)
                for (int x = 0; x < room.Width(); ++x) {
                    Rgba& c = room.At(x, y);
                    // The old brightness becomes a factor for the tint. At contrast 1.6 a luma of
                    // 0.2 gives 0.5, 0.4 gives 0.82, and from about 0.64 upwards the factor is
                    // held at 1.2.
                    const float l = std::clamp(0.5f + (Luma(c) - 0.2f) * contrast, 0.0f, 1.2f);
                    Rgba painted{tint.r * l, tint.g * l, tint.b * l, c.a};
                    if (tiles) {
                        // Joints are two pixels wide on a 48-pixel grid: columns 0, 1, 48, 49 and
                        // so on and, with the shift of 10, rows 38, 39, 86, 87 and so on.
                        const float fx = std::fmod(static_cast<float>(x), 48.0f);
                        const float fy = std::fmod(static_cast<float>(y) + 10.0f, 48.0f);
                        if (fx < 2.0f || fy < 2.0f) painted = painted.Shade(0.55f);
                        else painted = painted.Shade(0.9f + 0.2f * grime.Lattice(x / 48, y / 48));
                    }
                    // Brick behind the torn paper stays brick.
                    const bool brickShows = c.r > c.g * 1.25f && c.r > 0.2f;
                    // Brick is told by its red: 0.4 red with 0.3 green passes, as 0.3 * 1.25 is
                    // 0.375, while 0.4 with 0.35 is painted over. Wallpaper that red would be left
                    // alone too.
                    c = brickShows ? c : Mix(c, painted, 0.85f);
                }
        },
        openWindow);
}

// Being constant expressions, these ints can stand in the braced float points below without a
// narrowing error.
constexpr int skyWidth = 2400;
constexpr int skyHeight = 240;

// A wide strip of night seen through the open windows: clouds, a moon, bare trees below.
Bitmap Sky(Rgba top, Rgba bottom, unsigned seed) {
    const ValueNoise cloud(seed), trees(seed + 7);
    Bitmap sky(skyWidth, skyHeight);
    sky.Fill(Shape::Box({0, 0}, {skyWidth, skyHeight}), [&](Vec p) {
        const Rgba base = VerticalGradient(top, bottom, 0, skyHeight)(p);
        // The noise is read more slowly across than down, which stretches the clouds sideways.
        const float c = cloud.Fractal(p.x * 0.006f, p.y * 0.02f, 5);
        // Noise up to 0.52 leaves clear sky, and 0.72 gives 0.44 * 0.6, a cloud weight of about
        // 0.26. The weight stops at 0.6, so the gradient still counts in the thickest cloud.
        return Mix(base, bottom.Shade(1.35f), std::clamp((c - 0.52f) * 2.2f, 0.0f, 1.0f) * 0.6f);
    });
    const Vec moonAt{skyWidth * 0.62f, 70};
    // The faint halo goes down first so that the disc and its dark spot stay sharp on top.
    sky.Fill(Shape::Circle(moonAt, 46), Rgba::Hex(0x6c7a86, 0.2f));
    sky.Fill(Shape::Circle(moonAt, 26), palette::moon);
    sky.Fill(Shape::Circle(moonAt + Vec{-8, -5}, 6), palette::moon.Shade(0.85f));
    // A ragged line of bare trees along the bottom.
    for (int x = 0; x < skyWidth; x += 38) {
        // Shift and height read different lattice rows, 1 and 2, so a tree's place does not decide
        // its size. A value of 0.5 gives a shift of 10 and a height of 85.
        const float fx = static_cast<float>(x) + 20.0f * trees.Lattice(x / 38, 1);
        const float h = 50.0f + 70.0f * trees.Lattice(x / 38, 2);
        const float bottomY = static_cast<float>(skyHeight);
        sky.Fill(Shape::Capsule({fx, bottomY}, {fx + 5, bottomY - h}, 4, 1.5f), palette::ink);
        // Branches start at fractions of the height, which keeps them on the trunk of a short tree
        // too: at height 85 they leave it 51 and about 38 pixels up.
        sky.Fill(Shape::Capsule({fx + 3, bottomY - h * 0.6f}, {fx + 22, bottomY - h * 0.85f}, 1.8f, 0.8f),
                 palette::ink);
        sky.Fill(Shape::Capsule({fx + 2, bottomY - h * 0.45f}, {fx - 16, bottomY - h * 0.7f}, 1.8f, 0.8f),
                 palette::ink);
    }
    return sky;
}

// Any kind other than 0 and 1 gives the film bill. The kind also moves the noise seed, so each
// design has its own ageing.
Bitmap Poster(Rgba paper, Rgba print, int kind) {
    const ValueNoise age(100 + kind);
    Bitmap poster(96, 128);
    poster.Fill(Shape::Box({4, 4}, {92, 124}),
                [&](Vec p) { return paper.Shade(0.75f + 0.35f * age.Fractal(p.x * 0.05f, p.y * 0.05f, 4)); });
    if (kind == 0) {  // a missing person: a face and lines of text
        poster.Fill(Shape::Box({22, 16}, {74, 70}), print.Shade(0.6f));
        poster.Fill(Shape::Ellipse({48, 40}, {14, 18}), paper.Shade(0.55f));
        // Odd lines end at x = 72 instead of 80, which gives the text an uneven right edge.
        for (int i = 0; i < 4; ++i)
            poster.Fill(Shape::Box({16, 80.0f + 9.0f * static_cast<float>(i)},
                                   {80.0f - 8.0f * static_cast<float>(i % 2), 84.0f + 9.0f * static_cast<float>(i)}),
                        print);
    } else if (kind == 1) {  // a quarantine notice: a cross in a ring
        poster.Fill(Shape::Circle({48, 52}, 30).Minus(Shape::Circle({48, 52}, 24)), print);
        poster.Fill(Shape::Box({42, 30}, {54, 74}), print);
        poster.Fill(Shape::Box({26, 46}, {70, 58}), print);
        poster.Fill(Shape::Box({14, 96}, {82, 104}), print);
    } else {  // an old film bill
        poster.Fill(Shape::Box({10, 10}, {86, 30}), print);
        poster.Fill(Shape::Polygon({{20, 110}, {48, 40}, {76, 110}}), print.Shade(0.7f));
        poster.Fill(Shape::Circle({48, 62}, 8), paper.Shade(0.9f));
    }
    // Torn lower corner and a smear of blood.
    poster.Erase(Shape::Polygon({{70, 128}, {96, 100}, {96, 128}}));
    poster.Fill(Shape::Capsule({30, 20}, {36, 60}, 5, 2), palette::bloodDark.WithAlpha(0.45f));
    poster.Fill(Shape::Circle({48, 8}, 2.5f), palette::nail);
    // Must follow Erase, so that the dark edge runs along the torn corner instead of the full
    // sheet.
    poster.Outline(1.5f, palette::ink.WithAlpha(0.8f));
    return poster;
}

Bitmap Stain(int kind) {
    const ValueNoise blot(120 + kind);
    Bitmap stain(170, 130);
    const Rgba colour = kind == 2 ? palette::stain : palette::bloodDark;
    stain.Fill(Shape::Ellipse({85, 50}, {70, 40}), [&](Vec p) {
        // Noise up to 0.42 leaves gaps, 0.52 gives an alpha of 0.25, and from 0.72 upwards it is
        // held at 0.75, so the wall shows through even the darkest patch.
        const float n = blot.Fractal(p.x * 0.04f, p.y * 0.04f, 5);
        return colour.WithAlpha(std::clamp((n - 0.42f) * 2.5f, 0.0f, 0.75f));
    });
    // Runs dripping down from it.
    for (int r = 0; r < 4; ++r) {
        // The runs start at y = 55, inside the ellipse, so they hang from the blot. A lattice
        // value of 0.5 moves a run 4 pixels right and ends it at y = 102.5.
        const float x = 45.0f + 27.0f * static_cast<float>(r) + 8.0f * blot.Lattice(r, kind);
        stain.Fill(Shape::Capsule({x, 55}, {x + 1, 80.0f + 45.0f * blot.Lattice(kind, r)}, 3, 1.5f),
                   colour.WithAlpha(0.6f));
    }
    return stain;
}

Bitmap Frame(int kind) {
    const ValueNoise paint(130 + kind);
    Bitmap frame(120, 96);
    // Brass covers the whole board first; the picture laid over it leaves a moulding 10 pixels
    // wide.
    frame.Fill(Shape::Box({0, 0}, {120, 96}, 3), palette::brass.Shade(0.55f));
    frame.Fill(Shape::Box({10, 10}, {110, 86}), [&](Vec p) {
        const Rgba sky = kind == 0 ? Rgba::Hex(0x4a4436) : Rgba::Hex(0x2e3a40);
        return sky.Shade(0.7f + 0.4f * paint.Fractal(p.x * 0.03f, p.y * 0.05f, 4));
    });
    if (kind == 0) {  // a field and a house
        frame.Fill(Shape::Box({10, 62}, {110, 86}), Rgba::Hex(0x3b4a2c));
        // The walls reach 2 pixels into the field and the roof 2 pixels over the walls, so no gap
        // shows between them.
        frame.Fill(Shape::Box({62, 44}, {88, 64}), Rgba::Hex(0x5a4a3a));
        frame.Fill(Shape::Polygon({{58, 46}, {75, 32}, {92, 46}}), Rgba::Hex(0x3a2a22));
    } else {  // a portrait whose eyes are scratched out
        frame.Fill(Shape::Ellipse({60, 50}, {20, 26}), Rgba::Hex(0x6a5a4a));
        frame.Fill(Shape::Box({36, 70}, {84, 86}), Rgba::Hex(0x2a2420));
        frame.Fill(Shape::Capsule({48, 46}, {72, 44}, 2.5f, 2.5f), palette::ink);
    }
    frame.Fill(Shape::Box({6, 6}, {114, 10}), palette::brass.Shade(0.9f));
    frame.Outline(2, palette::ink);
    return frame;
}

Bitmap Clock() {
    Bitmap clock(72, 72);
    clock.Fill(Shape::Circle({36, 36}, 34), palette::doorWood.Shade(1.1f));
    clock.Fill(Shape::Circle({36, 36}, 28), palette::bone.Shade(0.75f));
    for (int h = 0; h < 12; ++h) {
        // Twelve steps of 30 degrees close the circle, so the dots land on the same places
        // whichever way Rotate turns.
        const Vec d = Rotate({0, -24}, 30.0f * static_cast<float>(h));
        clock.Fill(Shape::Circle(Vec{36, 36} + d, 1.8f), palette::ink);
    }
    // Rows count downwards, so the long hand points to twelve and the short one, right and down,
    // to four.
    clock.Fill(Shape::Capsule({36, 36}, {36, 16}, 2, 1.2f), palette::ink);
    clock.Fill(Shape::Capsule({36, 36}, {50, 44}, 2, 1.2f), palette::ink);
    clock.Fill(Shape::Capsule({20, 20}, {52, 54}, 1, 1), palette::ink.WithAlpha(0.6f));  // cracked glass
    clock.Outline(2, palette::ink);
    return clock;
}

// The light fades from an alpha of 0.118 at y = 60 to 0.02 at y = 200. There is no Outline here,
// as it would ring the cone of light as well as the lamp.
Bitmap Lamp() {
    Bitmap lamp(220, 200);
    // The cone of light first, then the shade and its cord over it.
    lamp.Fill(Shape::Polygon({{90, 60}, {130, 60}, {210, 200}, {10, 200}}),
              [](Vec p) { return Rgba::Hex(0xd9b26a, std::clamp(0.16f - p.y * 0.0007f, 0.0f, 0.16f)); });
    lamp.Fill(Shape::Box({108, 0}, {112, 36}), palette::ink);
    lamp.Fill(Shape::Polygon({{80, 64}, {92, 34}, {128, 34}, {140, 64}}), palette::metal.Shade(0.8f));
    lamp.Fill(Shape::Ellipse({110, 64}, {30, 5}), Rgba::Hex(0xf0d89a));
    return lamp;
}

Bitmap Cabinet() {
    const ValueNoise grain(140);
    Bitmap cabinet(120, 160);
    // Noise that changes fast across and slowly down makes upright wood grain.
    cabinet.Fill(Shape::Box({4, 4}, {116, 156}, 2), [&](Vec p) {
        return palette::doorWood.Shade(0.8f + 0.35f * grain.Fractal(p.x * 0.2f, p.y * 0.01f, 3));
    });
    // The drawers begin at y = 12, 60 and 108, each 40 high, with the handle 16 below the top.
    for (int d = 0; d < 3; ++d) {
        const float y = 12.0f + 48.0f * static_cast<float>(d);
        cabinet.Fill(Shape::Box({12, y}, {108, y + 40}, 2), palette::doorWood.Shade(0.6f));
        cabinet.Fill(Shape::Box({50, y + 16}, {70, y + 22}, 2), palette::brass);
    }
    // The middle drawer hangs open.
    cabinet.Fill(Shape::Box({8, 64}, {112, 104}, 2), palette::doorWood.Shade(1.15f));
    // The open front has covered the handle drawn in the loop at y = 76, so it is drawn again 4
    // pixels lower, matching the front's own shift.
    cabinet.Fill(Shape::Box({50, 80}, {70, 86}, 2), palette::brass.Shade(1.2f));
    cabinet.Outline(2, palette::ink);
    return cabinet;
}

Bitmap Bed() {
    const ValueNoise cloth(150);
    Bitmap bed(280, 120);
    bed.Fill(Shape::Box({4, 10}, {14, 116}), palette::metal);
    bed.Fill(Shape::Box({266, 40}, {276, 116}), palette::metal);
    bed.Fill(Shape::Box({14, 60}, {266, 70}), palette::metal.Shade(0.8f));
    // The mattress overlaps the rail by 2 pixels, which keeps the two joined.
    bed.Fill(Shape::Box({14, 40}, {266, 62}, 6),
             [&](Vec p) { return palette::bone.Shade(0.5f + 0.25f * cloth.Fractal(p.x * 0.03f, p.y * 0.1f, 4)); });
    bed.Fill(Shape::Ellipse({50, 38}, {30, 10}), palette::bone.Shade(0.7f));
    bed.Fill(Shape::Ellipse({170, 48}, {46, 9}), [&](Vec p) {
        return palette::bloodDark.WithAlpha(0.4f + 0.5f * cloth.Fractal(p.x * 0.1f, p.y * 0.2f, 3));
    });
    // Starts on the mattress and runs down over the rail, so it has to come after both.
    bed.Fill(Shape::Capsule({190, 56}, {192, 96}, 3, 1.5f), palette::bloodDark.WithAlpha(0.8f));
    for (const float x : {30.0f, 250.0f}) bed.Fill(Shape::Box({x, 70}, {x + 8, 116}), palette::metal.Shade(0.7f));
    bed.Outline(2, palette::ink);
    return bed;
}

}  // namespace

void DrawLevelArt(SpriteWriter& out) {
    // The open variants below repeat these tints and contrasts; change a pair together, or the
    // wall will differ between closed and open windows.
    out.Write("room_background_rust", RepaintedRoom(Rgba::Hex(0x6b4a34), 1.6f, false));
    out.Write("room_background_ward", RepaintedRoom(Rgba::Hex(0x6f7d7c), 1.3f, true));
    out.Write("room_background_rust_open", RepaintedRoom(Rgba::Hex(0x6b4a34), 1.6f, false, true));
    out.Write("room_background_ward_open", RepaintedRoom(Rgba::Hex(0x6f7d7c), 1.3f, true, true));
    // Skies pivot on their left edge: the sky that moves with the camera flips about it.
    out.WriteWithPivotPixel("sky_night", Sky(palette::nightTop, palette::nightBottom, 51), {0, skyHeight / 2});
    out.WriteWithPivotPixel("sky_storm", Sky(Rgba::Hex(0x1b1a22), Rgba::Hex(0x3a3440), 52), {0, skyHeight / 2});
    out.Write("decor_poster_1", Poster(Rgba::Hex(0x9a9280), palette::ink, 0));
    out.Write("decor_poster_2", Poster(Rgba::Hex(0xa39a6a), Rgba::Hex(0x6a1410), 1));
    out.Write("decor_poster_3", Poster(Rgba::Hex(0x7d8a88), Rgba::Hex(0x2a2a3a), 2));
    for (int i = 0; i < 3; ++i) out.Write("decor_stain_" + std::to_string(i + 1), Stain(i));
    out.Write("decor_frame_1", Frame(0));
    out.Write("decor_frame_2", Frame(1));
    out.Write("decor_clock", Clock());
    // The lamp hangs from the top of its cord, while the cabinet and the bed pivot on the rows
    // where their bases end, 156 and 116. Moving those shapes means moving the pivots too.
    out.WriteWithPivotPixel("decor_lamp", Lamp(), {110, 0});
    out.WriteWithPivotPixel("decor_cabinet", Cabinet(), {60, 156});
    out.WriteWithPivotPixel("decor_bed", Bed(), {140, 116});
}

}  // namespace dh::artgen
