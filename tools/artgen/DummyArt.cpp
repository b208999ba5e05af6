/*
 * Draws the dummy as separate sprites, with one noise field made in DrawDummyArt and lent to the
 * cloth pieces. A builder lays down the solid silhouette first, adds details that must stay within
 * it through FillInside, and ends with Finish. The pivots in DrawDummyArt are pixels of these same
 * drawings, so moving a joint in a builder means moving its pivot too.
 */
#include "tools/artgen/DummyArt.h"

#include "tools/artgen/Palette.h"
#include "tools/artgen/Surface.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

constexpr Rgba canvas = Rgba::Hex(0x8a7a5c);
constexpr Rgba burlap = Rgba::Hex(0x7a6848);
constexpr Rgba stitch = Rgba::Hex(0x2e2418);
constexpr Rgba target = Rgba::Hex(0x7a1e18);
constexpr Rgba pole = Rgba::Hex(0x4a3524);

// Call this last: the lighting has to cover the finished paint, and the outline goes on after it
// so that the ink is not lit.
void Finish(Bitmap& b) {
    Light(b);
    b.Outline(1.5f, palette::ink);
}

// Running stitches along a line.
void Seam(Bitmap& b, Vec from, Vec to, int stitches) {
    // Both ends get a stitch, so a count of 8 makes 9 marks. The count must be at least 1, since 0
    // would divide zero by zero.
    for (int k = 0; k <= stitches; ++k) {
        const Vec p = from + (to - from) * (static_cast<float>(k) / static_cast<float>(stitches));
        b.FillInside(Shape::Capsule(p + Vec{-1.5f, -1.0f}, p + Vec{1.5f, 1.0f}, 0.55f, 0.55f), Solid(stitch));
    }
}

Bitmap Head(const ValueNoise& noise) {
    Bitmap b(40, 44);
    b.Fill(Shape::Box({15, 30}, {25, 43}, 2), Mottled(burlap.Shade(0.8f), noise, 0.6f, 0.15f));
    b.Fill(Shape::Ellipse({20, 18}, {14, 15}), Mottled(burlap, noise, 0.7f, 0.18f));
    // The band is as wide as the picture and relies on FillInside to keep to the sack and neck.
    b.FillInside(Shape::Box({0, 30}, {40, 34}), Solid(Rgba::Hex(0x5a4a30)));  // the rope that ties the sack
    for (int k = 0; k < 2; ++k) {
        // The eyes sit at x 25 and 31, right of the middle at 20, which turns the face to the
        // right.
        const Vec eye{25.0f + 6.0f * static_cast<float>(k), 15};
        b.FillInside(Shape::Capsule(eye + Vec{-2, -2}, eye + Vec{2, 2}, 0.8f, 0.8f), Solid(stitch));
        b.FillInside(Shape::Capsule(eye + Vec{-2, 2}, eye + Vec{2, -2}, 0.8f, 0.8f), Solid(stitch));
    }
    Seam(b, {8, 24}, {32, 24}, 8);
    Seam(b, {20, 3}, {14, 28}, 7);
    Finish(b);
    return b;
}

Bitmap Torso(const ValueNoise& noise) {
    Bitmap b(58, 76);
    b.Fill(Shape::Polygon({{12, 8}, {46, 8}, {50, 24}, {46, 66}, {12, 66}, {8, 24}}).Grown(4),
           Mottled(canvas, noise, 0.4f, 0.14f));
    // A painted target on the chest, the ring the gun is meant for.
    for (int r = 3; r >= 0; --r) {
        // Counting down paints the largest disc first, so the smaller ones stay visible on top:
        // radii 19, 14, 9 and 4, alternating canvas and red and ending on a red centre.
        const float radius = 4.0f + 5.0f * static_cast<float>(r);
        b.FillInside(Shape::Circle({31, 34}, radius), Solid(r % 2 ? canvas.Shade(1.1f) : target));
    }
    Seam(b, {29, 6}, {29, 70}, 12);
    Seam(b, {8, 50}, {52, 50}, 9);
    b.FillInside(Shape::Box({0, 66}, {58, 76}), Solid(pole.Shade(1.1f)));
    // Stuffing pokes out of an old tear.
    b.FillInside(Ragged({15, 58}, 4.5f, 0.35f, 93, 6), Solid(Rgba::Hex(0xb8a878)));
    Finish(b);
    return b;
}

Bitmap Limb(int length, bool mitten, const ValueNoise& noise) {
    Bitmap b(22, length + 18);
    // The lower centre of the capsule; its upper centre, (11, 8), is the pivot for both arm
    // pieces. With length 28 this is 34, and the mitten reaches down to 45 in a picture 46 high.
    const float end = static_cast<float>(length) + 6.0f;
    b.Fill(Shape::Capsule({11, 8}, {11, end}, 7, 6), Mottled(canvas.Shade(0.92f), noise, 0.5f, 0.14f));
    if (mitten) b.Fill(Shape::Ellipse({11.5f, end + 3.0f}, {7, 8}), Mottled(Rgba::Hex(0x5a4c3a), noise, 0.6f, 0.12f));
    // Whole-number division gives 5 for length 30 and 4 for 28. A length under 6 would pass 0 to
    // Seam, which it cannot take.
    Seam(b, {14, 8}, {14, end - 2.0f}, length / 6);
    for (int k = 0; k < 2; ++k)
        b.FillInside(Shape::Box({0, 14.0f + static_cast<float>(k) * (end - 20.0f)},
                                {22, 17.0f + static_cast<float>(k) * (end - 20.0f)}),
                     Solid(Rgba::Hex(0x5a4a30)));
    Finish(b);
    return b;
}

Bitmap Stand() {
    Bitmap b(76, 118);
    b.Fill(Shape::Box({34, 0}, {42, 104}, 1.5f), VerticalGradient(pole.Shade(1.15f), pole.Shade(0.8f), 0, 104));
    b.Fill(Shape::Polygon({{6, 112}, {70, 112}, {60, 102}, {16, 102}}).Grown(1.0f), Solid(pole.Shade(0.9f)));
    b.Fill(Shape::Polygon({{30, 104}, {46, 104}, {40, 90}, {36, 90}}), Solid(pole.Shade(0.85f)));
    b.Fill(Shape::Box({32, 10}, {44, 14}, 1), Solid(palette::metal));
    for (int k = 0; k < 3; ++k)
        b.Fill(Shape::Circle({12.0f + 26.0f * static_cast<float>(k), 108}, 1.3f), Solid(palette::nail));
    Finish(b);
    return b;
}

}  // namespace

void DrawDummyArt(SpriteWriter& out) {
    const ValueNoise noise(90);
    out.WriteWithPivotPixel("dummy_head", Head(noise), {20, 41});
    out.WriteWithPivotPixel("dummy_torso", Torso(noise), {29, 72});
    out.WriteWithPivotPixel("dummy_upperarm", Limb(30, false, noise), {11, 8});
    out.WriteWithPivotPixel("dummy_forearm", Limb(28, true, noise), {11, 8});
    out.WriteWithPivotPixel("dummy_stand", Stand(), {38, 4});
}

}  // namespace dh::artgen
