/*
 * Paints the weapons, their loose parts, shells and shots, and the smoke, blast and fire frames,
 * then hands them to a SpriteWriter. The solid objects are stacks of flat shapes: later fills
 * cover earlier ones, tints stay inside what is already painted, and an ink outline comes last.
 * The smoke, explosion and fire frames instead work out a colour and alpha per pixel from distance
 * and seeded noise. DrawWeaponArt runs the painters and gives many pictures a pivot in pixels of
 * that same picture, so shapes and pivots have to be changed together.
 */
#include "tools/artgen/WeaponArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

constexpr Rgba steel = Rgba::Hex(0x3a3f44);
constexpr Rgba polymer = Rgba::Hex(0x24272a);
constexpr Rgba olive = Rgba::Hex(0x3f4630);
constexpr Rgba brassShell = Rgba::Hex(0xb08d3e);
constexpr Rgba hullRed = Rgba::Hex(0x7a1d18);
// Flame cools from core through mid to edge; Explosion and FireColour blend neighbours in that
// order.
constexpr Rgba flameCore = Rgba::Hex(0xfff2b0);
constexpr Rgba flameMid = Rgba::Hex(0xf59a2a);
constexpr Rgba flameEdge = Rgba::Hex(0xb3321a);
constexpr Rgba smoke = Rgba::Hex(0x6d6862);

// Putting an int variable inside a Vec's braces is a narrowing conversion, which C++ rejects, so
// loop counters and sizes go through this.
float F(int v) { return static_cast<float>(v); }

// A highlight along the top of a part and a shadow along its bottom, inside the paint.
void Bevel(Bitmap& b, Vec min, Vec max, float strength = 1.0f) {
    // Takes the corners of a part that is already painted. For a slide from y 5 to 15 the light
    // band is 5 to 8 and the dark one 12 to 15; details painted afterwards lie on top of both.
    b.FillInside(Shape::Box(min, {max.x, min.y + (max.y - min.y) * 0.3f}), Solid(Rgba::Hex(0xffffff)),
                 0.12f * strength);
    b.FillInside(Shape::Box({min.x, max.y - (max.y - min.y) * 0.3f}, max), Solid(palette::ink), 0.25f * strength);
}

void Rivet(Bitmap& b, Vec at) { b.Fill(Shape::Circle(at, 1.2f), Solid(palette::gunEdge.Shade(1.3f))); }

// Pistols: slide, frame, grip; the magazine is drawn on its own.
Bitmap Makarov() {
    Bitmap g(64, 36);
    // The grip goes first so that the slide covers its upper edge.
    g.Fill(Shape::Polygon({{9, 15}, {24, 15}, {22, 33}, {10, 33}, {7, 25}}), Solid(polymer.Shade(1.1f)));
    for (int s = 0; s < 5; ++s)
        g.Fill(Shape::Box({11, 19.0f + 2.6f * F(s)}, {21, 20.0f + 2.6f * F(s)}), Solid(palette::ink.Shade(2.0f)));
    g.Fill(Shape::Box({6, 5}, {58, 15}, 2), Solid(steel));
    Bevel(g, {6, 5}, {58, 15});
    for (int s = 0; s < 5; ++s)
        g.Fill(Shape::Box({10.0f + 2.5f * F(s), 7}, {11.0f + 2.5f * F(s), 13}), Solid(palette::ink));
    // The guard is a box with a smaller box taken out. Subtracting the hole keeps it unpainted,
    // where a second fill would have closed it with colour.
    g.Fill(Shape::Box({23, 15}, {33, 22}, 3).Minus(Shape::Box({25, 16}, {31, 20}, 2)), Solid(steel.Shade(0.9f)));
    g.Fill(Shape::Box({55, 3}, {57, 5}), Solid(palette::gunEdge));
    g.Fill(Shape::Box({7, 3}, {10, 5}), Solid(palette::gunEdge));
    // Comes after the last fill, so that the line follows the finished silhouette with its sights
    // and guard.
    g.Outline(1.5f, palette::ink);
    return g;
}

Bitmap Deagle() {
    Bitmap g(84, 42);
    g.Fill(Shape::Polygon({{10, 17}, {28, 17}, {26, 39}, {12, 39}, {8, 30}}), Solid(polymer));
    g.Fill(Shape::Box({12, 21}, {23, 36}, 2), Solid(palette::stock.Shade(0.8f)));
    g.Fill(Shape::Box({6, 5}, {80, 18}, 2), Solid(Rgba::Hex(0x8a8d90)));
    // The stronger bevel, 0.17 white and 0.35 ink, suits the paler metal of this slide.
    Bevel(g, {6, 5}, {80, 18}, 1.4f);
    g.FillInside(Shape::Box({30, 8}, {78, 9}), Solid(palette::ink), 0.5f);
    for (int s = 0; s < 6; ++s)
        g.Fill(Shape::Box({11.0f + 2.5f * F(s), 7}, {12.0f + 2.5f * F(s), 15}), Solid(palette::ink));
    g.Fill(Shape::Box({27, 18}, {38, 26}, 3).Minus(Shape::Box({29, 19}, {36, 24}, 2)), Solid(steel));
    g.Fill(Shape::Box({76, 2}, {79, 5}), Solid(palette::gunEdge));
    g.Outline(1.5f, palette::ink);
    return g;
}

Bitmap PistolMagazine(int width, int height, Rgba colour) {
    // Leaves 2 pixels around the body for the outline: an 8 by 12 magazine makes a 12 by 16
    // picture, with its top edge at y = 2, where the pivot is.
    Bitmap m(width + 4, height + 4);
    m.Fill(Shape::Box({2, 2}, {F(width) + 2, F(height) + 2}, 1.5f), Solid(colour));
    // The lowest 3 pixels are repainted darker as a base; for a height of 12 that is y 11 to 14.
    m.Fill(Shape::Box({2, F(height) - 1}, {F(width) + 2, F(height) + 2}, 1), Solid(colour.Shade(0.6f)));
    m.Fill(Shape::Box({3, 2}, {F(width) + 1, 4}), Solid(brassShell));
    m.Outline(1.0f, palette::ink);
    return m;
}

// The rifle: receiver, barrel, stock, handguard; the curved magazine apart.
Bitmap Rifle() {
    Bitmap g(176, 48);
    // The stock is painted before the receiver, which hides its front end.
    g.Fill(Shape::Polygon({{0, 14}, {40, 12}, {44, 22}, {40, 28}, {4, 36}}), Solid(polymer));
    g.Fill(Shape::Polygon({{2, 16}, {36, 14}, {38, 17}, {4, 20}}), Solid(polymer.Shade(1.6f)));
    g.Fill(Shape::Box({38, 10}, {100, 24}, 2), Solid(steel));
    Bevel(g, {38, 10}, {100, 24});
    g.Fill(Shape::Box({42, 7}, {98, 10}), Solid(palette::ink.Shade(2.2f)));
    g.Fill(Shape::Polygon({{46, 24}, {58, 24}, {56, 38}, {46, 40}, {43, 32}}), Solid(polymer.Shade(1.15f)));
    g.Fill(Shape::Box({58, 24}, {70, 30}, 3).Minus(Shape::Box({60, 24}, {68, 28}, 2)), Solid(steel));
    g.Fill(Shape::Box({98, 12}, {142, 22}, 2), Solid(palette::stock.Shade(0.85f)));
    for (int r = 0; r < 6; ++r)
        g.Fill(Shape::Box({102.0f + 6.5f * F(r), 14}, {104.0f + 6.5f * F(r), 20}), Solid(palette::stock.Shade(0.55f)));
    // Starts 2 pixels inside the handguard and ends 2 pixels inside the muzzle piece, so no gap
    // opens at the joins.
    g.Fill(Shape::Box({140, 14}, {166, 18}), Solid(steel.Shade(0.9f)));
    g.Fill(Shape::Box({164, 12}, {174, 20}, 1), Solid(steel.Shade(0.7f)));
    g.Fill(Shape::Box({150, 8}, {153, 14}), Solid(steel));
    g.Fill(Shape::Box({70, 4}, {80, 8}, 1), Solid(steel));
    g.Fill(Shape::Box({84, 17}, {90, 19}), Solid(palette::gunEdge));
    g.Outline(1.5f, palette::ink);
    return g;
}

Bitmap RifleMagazine() {
    Bitmap m(30, 38);
    m.Fill(Shape::Polygon({{4, 2}, {16, 2}, {26, 34}, {14, 36}}), Solid(Rgba::Hex(0x6b4a2a)));
    // Each rib moves 2.2 pixels right for 7 down, close to the slant of the body's sides, so the
    // ribs stay within its edges from top to bottom.
    for (int r = 0; r < 4; ++r)
        m.Fill(Shape::Polygon({{6.0f + 2.2f * F(r), 8.0f + 7.0f * F(r)},
                               {17.5f + 2.2f * F(r), 8.0f + 7.0f * F(r)},
                               {18.0f + 2.2f * F(r), 9.5f + 7.0f * F(r)},
                               {6.5f + 2.2f * F(r), 9.5f + 7.0f * F(r)}}),
               Solid(Rgba::Hex(0x4a3220)));
    m.Fill(Shape::Box({5, 1}, {15, 3}), Solid(brassShell));
    m.Outline(1.0f, palette::ink);
    return m;
}

// The pump shotgun without its fore-end, and the fore-end that slides.
Bitmap PumpShotgun() {
    Bitmap g(164, 38);
    g.Fill(Shape::Polygon({{2, 14}, {40, 6}, {44, 18}, {42, 26}, {4, 34}}), Solid(palette::stock));
    g.Fill(Shape::Polygon({{4, 15}, {38, 9}, {40, 12}, {6, 19}}), Solid(palette::stock.Shade(1.35f)));
    g.Fill(Shape::Box({0, 13}, {5, 34}, 2), Solid(palette::ink.Shade(1.8f)));
    g.Fill(Shape::Box({38, 5}, {74, 19}, 3), Solid(steel.Shade(0.95f)));
    Bevel(g, {38, 5}, {74, 19});
    g.Fill(Shape::Box({60, 9}, {70, 14}, 1), Solid(palette::ink));
    g.Fill(Shape::Box({46, 19}, {56, 25}, 3).Minus(Shape::Box({48, 19}, {54, 23}, 2)), Solid(steel));
    g.Fill(Shape::Box({72, 6}, {162, 11}, 2), Solid(steel));
    // The lower tube leaves one row free under the barrel and stops 12 pixels short of it, which
    // keeps the two apart to the eye.
    g.Fill(Shape::Box({72, 12}, {150, 16}, 2), Solid(steel.Shade(0.75f)));
    g.Fill(Shape::Box({157, 3}, {160, 6}), Solid(palette::gunEdge));
    g.Outline(1.5f, palette::ink);
    return g;
}

Bitmap PumpForeEnd() {
    Bitmap f(48, 16);
    f.Fill(Shape::Box({2, 2}, {46, 14}, 4), Solid(palette::stock.Shade(1.1f)));
    // Six grooves 6.5 pixels apart; the last ends at x = 41.5, inside the body's right edge at 46.
    for (int g = 0; g < 6; ++g)
        f.Fill(Shape::Box({7.0f + 6.5f * F(g), 3}, {9.0f + 6.5f * F(g), 13}), Solid(palette::stock.Shade(0.65f)));
    f.Outline(1.0f, palette::ink);
    return f;
}

// The crossbow: stock and rail, the limbs seen edge-on with the string drawn back.
Bitmap Crossbow() {
    Bitmap g(124, 70);
    g.Fill(Shape::Polygon({{2, 34}, {36, 30}, {40, 40}, {6, 50}}), Solid(palette::stock));
    g.Fill(Shape::Box({30, 30}, {112, 40}, 2), Solid(palette::stock.Shade(1.15f)));
    Bevel(g, {30, 30}, {112, 40});
    g.Fill(Shape::Polygon({{40, 40}, {50, 40}, {48, 52}, {40, 54}}), Solid(polymer));
    // Limbs: a shallow arc either side of the front.
    g.Fill(Shape::Capsule({106, 34}, {92, 4}, 3.5f, 2.0f), Solid(olive));
    // Mirrors the upper limb about y = 35, the middle of the rail.
    g.Fill(Shape::Capsule({106, 36}, {92, 66}, 3.5f, 2.0f), Solid(olive));
    g.Fill(Shape::Box({102, 28}, {114, 42}, 2), Solid(steel));
    // Both halves of the string run from a limb's tip to (58, 35), so moving a limb means moving
    // its string end too. The steel block painted next covers the point where they meet.
    g.Fill(Shape::Capsule({92, 4}, {58, 35}, 0.7f, 0.7f), Solid(Rgba::Hex(0xcfc6b0)));
    g.Fill(Shape::Capsule({92, 66}, {58, 35}, 0.7f, 0.7f), Solid(Rgba::Hex(0xcfc6b0)));
    g.Fill(Shape::Box({56, 32}, {62, 38}, 1), Solid(steel));
    g.Outline(1.5f, palette::ink);
    return g;
}

// A crossbow bolt pointing right; `buried` leaves the head off (it is inside the body).
Bitmap Bolt(bool buried) {
    Bitmap b(60, 12);
    // A buried bolt's shaft stops at x = 40, where the blood spot sits and where DrawWeaponArt
    // puts its pivot: the point of entry. The other shaft runs on to 50, under the head.
    b.Fill(Shape::Box({6, 5}, {buried ? 40.0f : 50.0f, 7}), Solid(Rgba::Hex(0x6a5a42)));
    b.Fill(Shape::Polygon({{2, 1}, {14, 5}, {14, 7}, {2, 11}, {6, 6}}), Solid(Rgba::Hex(0x8e1a14)));
    if (!buried) b.Fill(Shape::Polygon({{48, 2}, {59, 6}, {48, 10}}), Solid(Rgba::Hex(0x9aa0a6)));
    else b.Fill(Shape::Circle({40, 6}, 2.5f), Solid(palette::bloodDark));
    b.Outline(1.0f, palette::ink);
    return b;
}

// The launcher tube, and the rocket that sits in its mouth and flies.
Bitmap Launcher() {
    Bitmap g(196, 46);
    g.Fill(Shape::Box({2, 12}, {150, 28}, 4), Solid(olive));
    Bevel(g, {2, 12}, {150, 28}, 1.3f);
    g.Fill(Shape::Box({0, 10}, {12, 30}, 2), Solid(olive.Shade(0.7f)));
    g.Fill(Shape::Box({138, 10}, {152, 30}, 2), Solid(olive.Shade(0.7f)));
    g.Fill(Shape::Polygon({{50, 28}, {62, 28}, {60, 44}, {50, 44}, {47, 36}}), Solid(polymer));
    g.Fill(Shape::Polygon({{80, 28}, {90, 28}, {90, 40}, {82, 40}}), Solid(polymer));
    g.Fill(Shape::Box({62, 28}, {74, 34}, 3).Minus(Shape::Box({64, 28}, {72, 32}, 2)), Solid(steel));
    g.Fill(Shape::Box({70, 2}, {86, 12}, 2), Solid(steel));
    g.Fill(Shape::Box({72, 4}, {78, 9}, 1), Solid(Rgba::Hex(0x2a4a5a)));
    // Rivets at x 20, 60 and 100, in the clear stretch between the two end bands.
    for (int r = 0; r < 3; ++r) Rivet(g, {20.0f + 40.0f * F(r), 16});
    g.Outline(1.5f, palette::ink);
    return g;
}

Bitmap Rocket() {
    Bitmap r(64, 22);
    r.Fill(Shape::Box({4, 8}, {34, 14}), Solid(olive.Shade(0.8f)));
    r.Fill(Shape::Polygon({{0, 3}, {10, 8}, {10, 14}, {0, 19}}), Solid(olive.Shade(0.6f)));
    r.Fill(Shape::Polygon({{30, 4}, {50, 3}, {63, 11}, {50, 19}, {30, 18}}), Solid(olive));
    // The box is larger than the tapering nose; filling only inside the paint keeps the highlight
    // from spilling past its slope.
    r.FillInside(Shape::Box({30, 3}, {63, 8}), Solid(Rgba::Hex(0xffffff)), 0.18f);
    r.Fill(Shape::Box({44, 3}, {46, 19}), Solid(Rgba::Hex(0x9a8a3a)));
    r.Outline(1.0f, palette::ink);
    return r;
}

// The flamethrower: tank under the receiver, a long nozzle with a pilot flame holder.
Bitmap Flamer() {
    Bitmap g(156, 52);
    g.Fill(Shape::Polygon({{2, 12}, {34, 10}, {38, 20}, {34, 26}, {4, 32}}), Solid(polymer));
    g.Fill(Shape::Box({32, 8}, {96, 22}, 3), Solid(steel.Shade(0.9f)));
    Bevel(g, {32, 8}, {96, 22});
    // A corner radius of 10 on a tank 22 pixels high makes its ends almost half circles.
    g.Fill(Shape::Box({50, 22}, {98, 44}, 10), Solid(Rgba::Hex(0x6e2a1c)));
    g.FillInside(Shape::Box({50, 22}, {98, 28}), Solid(Rgba::Hex(0xffffff)), 0.15f);
    g.Fill(Shape::Box({56, 30}, {92, 33}), Solid(Rgba::Hex(0xb59a3a)));
    g.Fill(Shape::Polygon({{38, 22}, {48, 22}, {46, 38}, {38, 40}}), Solid(polymer.Shade(1.2f)));
    g.Fill(Shape::Box({94, 11}, {150, 17}, 2), Solid(steel));
    g.Fill(Shape::Box({144, 8}, {154, 20}, 2), Solid(steel.Shade(0.6f)));
    g.Fill(Shape::Box({120, 17}, {126, 24}, 1), Solid(steel.Shade(0.8f)));
    g.Fill(Shape::Capsule({96, 20}, {120, 22}, 1.5f, 1.5f), Solid(palette::ink.Shade(2.5f)));
    g.Outline(1.5f, palette::ink);
    return g;
}

// The axe held near the end of its haft, the head up and forward.
Bitmap Axe() {
    Bitmap g(112, 48);
    g.Fill(Shape::Capsule({4, 30}, {100, 22}, 3.2f, 2.8f), Solid(palette::stock.Shade(1.2f)));
    // The haft's own line moved 2 pixels up and thinned to 1 pixel of half-width, so it stays
    // within the haft and reads as light from above.
    g.FillInside(Shape::Capsule({4, 28}, {100, 20}, 1.0f, 1.0f), Solid(Rgba::Hex(0xffffff)), 0.15f);
    g.Fill(Shape::Box({2, 26}, {16, 34}, 2), Solid(palette::ink.Shade(1.8f)));
    // A bearded head: the poll behind the haft, the blade sweeping down in front.
    g.Fill(
        Shape::Polygon({{88, 14}, {98, 12}, {104, 10}, {110, 4}, {111, 22}, {108, 40}, {102, 34}, {98, 28}, {88, 28}}),
        Solid(Rgba::Hex(0x4e5458)));
    // The bright edge repeats the outer corners of the head, so both polygons have to change
    // together.
    g.Fill(Shape::Polygon({{105, 8}, {110, 4}, {111, 22}, {108, 40}, {104, 36}, {106, 22}}),
           Solid(Rgba::Hex(0xb8bcc0)));
    // Tints only the painted pixels in this box, the lower part of the blade, and leaves the air
    // around it empty.
    g.FillInside(Shape::Box({100, 26}, {112, 42}), Solid(palette::blood), 0.6f);
    g.Fill(Shape::Box({90, 16}, {96, 26}, 1), Solid(Rgba::Hex(0x3a3f44)));
    g.Outline(1.5f, palette::ink);
    return g;
}

Bitmap Shell(int length, int width, Rgba body, Rgba base) {
    // As with the magazines, 2 spare pixels on each side hold the outline: the 7 by 4 pistol case
    // becomes an 11 by 8 picture.
    Bitmap s(length + 4, width + 4);
    s.Fill(Shape::Box({2, 2}, {F(length) + 2, F(width) + 2}, 1), Solid(body));
    // The base is the first 2.5 pixels at the left end, whatever the length.
    s.Fill(Shape::Box({2, 2}, {4.5f, F(width) + 2}), Solid(base));
    s.FillInside(Shape::Box({2, 2}, {F(length) + 2, 3.2f}), Solid(Rgba::Hex(0xffffff)), 0.35f);
    s.Outline(0.8f, palette::ink);
    return s;
}

// A star of flame from the muzzle (pointing right), three shapes.
Bitmap MuzzleFlash(int variant) {
    Bitmap f(72, 40);
    // Lengths are 52, 60 and 68 for variants 0 to 2, which fit the 72-pixel picture; one more step
    // would give 76 and be cut off.
    const float length = 52.0f + 8.0f * F(variant);
    f.Fill(Shape::Polygon({{2, 20},
                           {14, 10 - F(variant)},
                           {length * 0.55f, 16},
                           {length, 20},
                           {length * 0.55f, 24},
                           {14, 30 + F(variant)}}),
           Solid(flameEdge.WithAlpha(0.85f)));
    // The layers go from the cool outside to the hot inside, each shorter than the last, so the
    // darker flame shows around the rim.
    f.Fill(Shape::Polygon({{4, 20}, {16, 14}, {length * 0.8f, 20}, {16, 26}}), Solid(flameMid));
    f.Fill(Shape::Ellipse({14, 20}, {11, 5}), Solid(flameCore));
    // The middle variant has no side tongues. In the others their tips lie at y 4 and 36 for
    // variant 0 and at 8 and 32 for variant 2, so the three differ in more than length.
    if (variant != 1) {
        f.Fill(Shape::Polygon({{14, 18}, {30, 4 + F(variant) * 2}, {20, 18}}), Solid(flameMid.WithAlpha(0.9f)));
        f.Fill(Shape::Polygon({{14, 22}, {30, 36 - F(variant) * 2}, {20, 22}}), Solid(flameMid.WithAlpha(0.9f)));
    }
    return f;
}

Bitmap SmokePuff(int frame, std::uint32_t seed) {
    Bitmap s(48, 48);
    const ValueNoise noise(seed);
    // Runs from 0 to 1 over frames 0 to 4, matching the five frames DrawWeaponArt asks for; the
    // radius grows from 8 to 20 meanwhile.
    const float t = F(frame) / 4.0f;
    const float radius = 8.0f + 12.0f * t;
    s.Fill(Shape::Circle({24, 24}, radius), [&](Vec p) {
        // Sampled by picture position with a seed the caller keeps the same, so the texture stays
        // in place while the puff grows over it.
        const float n = noise.Fractal(p.x * 0.12f, p.y * 0.12f, 3);
        // Alpha lies between 0.33 and 0.66 in the first frame and between 0.06 and 0.12 in the
        // last.
        return smoke.Shade(0.8f + 0.4f * n).WithAlpha((0.55f - 0.45f * t) * (0.6f + 0.6f * n));
    });
    return s;
}

// A fireball that swells, then turns to smoke; frame 0..7. Hot frames are white-yellow at
// the heart with ragged orange tongues; later ones char to brown smoke.
Bitmap Explosion(int frame) {
    Bitmap e(160, 160);
    const ValueNoise noise(900 + static_cast<std::uint32_t>(frame));
    // Divides by 7 because the frames are 0 to 7; another number of frames needs another divisor.
    const float t = F(frame) / 7.0f;
    // The square root makes the growth quick at first: 28 in frame 0, about 46 in frame 1, then
    // slower steps up to 76.
    const float radius = 28.0f + 48.0f * std::sqrt(t);
    // Full in frame 0, about 0.94 in frame 1 and zero in the last two, which are left almost
    // entirely to smoke.
    const float heat = std::clamp(1.15f - 1.5f * t, 0.0f, 1.0f);
    const Rgba soot = Rgba::Hex(0x2a2522);
    e.Fill(Shape::Circle({80, 80}, radius + 8.0f), [&](Vec p) {
        const float d = std::hypot(p.x - 80.0f, p.y - 80.0f) / (radius + 8.0f);
        const float n = noise.Fractal(p.x * 0.07f, p.y * 0.07f, 4);
        // The noise moves the border by up to 0.225 either way, which makes the ball ragged
        // instead of round.
        const float edge = d + 0.45f * (n - 0.5f);
        if (edge > 1.0f) return Rgba{0, 0, 0, 0};
        // Edge values from 0 to 0.3 go from core to mid colour, 0.3 to 0.75 from mid to edge
        // colour, and beyond that the colour holds.
        const float core = std::clamp(edge / 0.75f, 0.0f, 1.0f);
        const Rgba fire = core < 0.4f ? Mix(flameCore, flameMid, core / 0.4f)
                                      : Mix(flameMid, flameEdge, (core - 0.4f) / 0.6f);
        const Rgba ash = Mix(smoke.Shade(0.6f + 0.5f * n), soot, std::clamp(edge, 0.0f, 1.0f) * 0.6f);
        // How much fire shows over ash. At full heat and middling noise it is 1 at the heart and
        // still 0.7 at the border; as heat drops, the rim chars first.
        const float burn = std::clamp(heat * 1.6f - edge * 0.9f + 0.3f * (n - 0.5f), 0.0f, 1.0f);
        Rgba c = Mix(ash, fire, burn);
        // The whole ball thins to a fifth of its opacity by the last frame, and its outer 0.2
        // fades to nothing.
        c.a = (1.0f - t * 0.8f) * std::clamp((1.0f - edge) * 5.0f, 0.0f, 1.0f);
        return c;
    });
    return e;
}

// The colour of fire at `heat` (1 white-hot, 0 the dark red of its edge).
Rgba FireColour(float heat) {
    // Mix does not clamp, so heat has to be within 0..1; both callers clamp it first. A heat of
    // 0.8 is halfway between mid and core, 0.3 halfway between edge and mid.
    return heat > 0.6f ? Mix(flameMid, flameCore, (heat - 0.6f) / 0.4f) : Mix(flameEdge, flameMid, heat / 0.6f);
}

// A gob of the flamethrower's stream in flight, pointing along +x: a hot head in front and
// a ragged tail of flame trailing behind, so that gobs fired one after another overlap into
// one jet. `frame` rolls the tongues of the tail.
Bitmap FireGob(int frame) {
    // DrawWeaponArt uses (134, 26) as the pivot, so headX and midY must match it. The tail ends at
    // x = 4.
    constexpr float headX = 134.0f, midY = 26.0f, length = 130.0f;
    Bitmap g(154, 52);
    const ValueNoise noise(610 + static_cast<std::uint32_t>(frame));
    g.Fill(Shape::Box({0, 0}, {154, 52}), [&](Vec p) {
        const float along = (headX - p.x) / length;  // 0 at the head, 1 at the tail's end
        // The nose reaches 0.14 of the length ahead of the head, about 18 pixels, to x = 152 in a
        // picture 154 wide. The square root below rounds it off to a point there.
        if (along < -0.14f || along > 1.0f) return Rgba{0, 0, 0, 0};
        const float n = noise.Fractal(p.x * 0.09f + F(frame) * 1.7f, p.y * 0.11f, 3);
        // The jet is widest just behind its head and tapers to tongues at the tail.
        const float half = along < 0.0f ? 17.0f * std::sqrt(std::max(0.0f, 1.0f - (along / 0.14f) * (along / 0.14f)))
                                        : 17.0f * (1.0f - 0.5f * along) + 10.0f * (n - 0.5f);
        // The floor of 1 keeps the division valid at the tip of the nose, where half falls to
        // zero.
        const float across = std::fabs(p.y - midY) / std::max(half, 1.0f);
        // Past 0.6 of the length the edge value rises by up to 0.2, which narrows the tail further
        // and lets the noise break it into tongues.
        const float edge = across + 0.35f * (n - 0.5f) + 0.5f * std::max(0.0f, along - 0.6f);
        if (edge > 1.0f) return Rgba{0, 0, 0, 0};
        // At middling noise the middle of the head comes out fully hot, while the middle of the
        // tail's end gets 1.1 - 0.16 - 0.7 = 0.24, a dark orange red.
        const float heat = std::clamp(1.1f - edge * 0.8f - along * 0.7f + 0.3f * (n - 0.5f), 0.0f, 1.0f);
        Rgba c = FireColour(heat);
        // Soft edges and a tail that thins out, so overlapping gobs blend into one jet.
        c.a = std::clamp((1.0f - edge) * 2.5f, 0.0f, 1.0f) * std::clamp((1.0f - along) * 1.6f, 0.0f, 0.9f);
        return c;
    });
    return g;
}

// Fire clinging to a body: a bed of flame on the surface with a cluster of tongues licking
// up from it, the middle one tallest; `frame` makes them flicker.
Bitmap BurnPatch(int frame) {
    // The row where the flames sit, and the y of the pivot DrawWeaponArt passes for this picture.
    constexpr float baseY = 58.0f;
    Bitmap b(60, 66);
    const ValueNoise noise(730 + static_cast<std::uint32_t>(frame));
    b.Fill(Shape::Box({0, 0}, {60, 66}), [&](Vec p) {
        const float x = (p.x - 30.0f) / 28.0f;  // -1..1 across the patch
        if (std::fabs(x) >= 1.0f) return Rgba{0, 0, 0, 0};
        const float n = noise.Fractal(p.x * 0.12f, p.y * 0.09f - F(frame) * 0.9f, 3);
        // The cosine peaks at x = 0 and about 0.79 to either side, giving three tongues. The
        // frame's sine sways them by up to 0.1, nearly 3 pixels.
        const float tongues = 0.55f + 0.45f * std::cos(x * 8.0f + std::sin(F(frame) * 1.3f) * 0.8f);
        // At middling noise in frame 0 the middle tongue is 54 pixels high and the outer ones
        // about 24, because the 1 - x * x factors pull the sides down.
        const float height = (14.0f + 40.0f * tongues * (1.0f - x * x) + 10.0f * (n - 0.5f)) * (1.0f - 0.3f * x * x);
        const float up = (baseY - p.y) / std::max(height, 1.0f);  // 0 at the bed, 1 at a tongue's tip
        if (up < -0.2f || up > 1.0f) return Rgba{0, 0, 0, 0};
        // Above the bed the edge value grows with height; below it, five times as fast, so the
        // flame dies out within a fifth of its height under the base row. The x term thins the
        // sides.
        const float edge = std::max(up, -up * 5.0f) + 0.5f * x * x + 0.25f * (n - 0.5f);
        if (edge > 1.0f) return Rgba{0, 0, 0, 0};
        Rgba c = FireColour(std::clamp(1.05f - edge * 1.1f + 0.25f * (n - 0.5f), 0.0f, 1.0f));
        c.a = std::clamp((1.0f - edge) * 3.5f, 0.0f, 0.95f);
        return c;
    });
    return b;
}

}  // namespace

void DrawWeaponArt(SpriteWriter& out) {
    // Rig layers switch to this to hide a part (a magazine out, a bolt fired).
    out.Write("fx_none", Bitmap(2, 2));
    // Pivots are pixels counted from the top left. The pistols, rifle, crossbow, launcher,
    // flamethrower and axe have theirs on the grip or the lower haft, so reshaping one of those
    // means checking its pivot here.
    out.WriteWithPivotPixel("weapon_pm", Makarov(), {15, 20});
    // Magazine pivots sit on the top edge of the body, at y = 2.
    out.WriteWithPivotPixel("weapon_pm_mag", PistolMagazine(8, 12, polymer), {6, 2});
    out.WriteWithPivotPixel("weapon_deagle", Deagle(), {17, 24});
    out.WriteWithPivotPixel("weapon_deagle_mag", PistolMagazine(9, 14, steel), {6, 2});
    out.WriteWithPivotPixel("weapon_ak12", Rifle(), {50, 26});
    out.WriteWithPivotPixel("weapon_ak12_mag", RifleMagazine(), {10, 2});
    out.WriteWithPivotPixel("weapon_pump", PumpShotgun(), {50, 20});
    out.WriteWithPivotPixel("weapon_pump_fore", PumpForeEnd(), {24, 8});
    out.WriteWithPivotPixel("weapon_crossbow", Crossbow(), {44, 44});
    out.WriteWithPivotPixel("arrow_bolt", Bolt(false), {30, 6});
    out.WriteWithPivotPixel("arrow_bolt_hit", Bolt(true), {40, 6});
    out.WriteWithPivotPixel("weapon_rpg", Launcher(), {56, 32});
    out.WriteWithPivotPixel("rocket", Rocket(), {32, 11});
    out.WriteWithPivotPixel("weapon_flamer", Flamer(), {42, 26});
    out.WriteWithPivotPixel("weapon_axe", Axe(), {12, 30});
    out.Write("shell_pistol", Shell(7, 4, brassShell, brassShell.Shade(0.8f)));
    out.Write("shell_rifle", Shell(11, 4, brassShell, brassShell.Shade(0.8f)));
    out.Write("shell_shotgun", Shell(14, 7, hullRed, brassShell));
    // The pivot is the flame's left tip, which stays put while the longer variants reach further
    // right. Painters count from 0, the names from 1.
    for (int v = 0; v < 3; ++v) out.WriteWithPivotPixel("fx_muzzle_" + std::to_string(v + 1), MuzzleFlash(v), {2, 20});
    // The same seed goes to the five frames, which makes them stages of one puff and not five
    // different ones.
    for (int f = 0; f < 5; ++f) out.Write("fx_smoke_" + std::to_string(f + 1), SmokePuff(f, 77));
    for (int f = 0; f < 8; ++f) out.Write("fx_explosion_" + std::to_string(f + 1), Explosion(f));
    for (int f = 0; f < 6; ++f) {
        out.WriteWithPivotPixel("fx_fire_" + std::to_string(f + 1), FireGob(f), {134, 26});
        out.WriteWithPivotPixel("fx_burn_" + std::to_string(f + 1), BurnPatch(f), {30, 58});
    }
}

}  // namespace dh::artgen
