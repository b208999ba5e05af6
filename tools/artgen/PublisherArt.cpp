/*
 * Draws the start-up pictures from plain geometry: the publisher's logo, four age badges, a ring
 * and a video icon. No font is used: GlyphOf gives a character as straight strokes in a unit cell,
 * and Lettering scales, places and joins them into one Shape that the logo and the badges fill
 * like any other. DrawPublisherArt builds the pictures one after another and writes each under its
 * sprite name. Within a picture the order of fills matters, since dark, slightly larger shapes go
 * down first to leave a rim around the lighter ones.
 */
#include "tools/artgen/PublisherArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

using Stroke = std::pair<Vec, Vec>;
using Glyph = std::vector<Stroke>;

// Strokes of a glyph in a unit cell (x right, y down).
Glyph GlyphOf(char c) {
    // The cases cover exactly the characters used below: the letters of KORVEL and GAMES, the
    // digits of the four ratings, and the plus sign. Curves are approximated by short straight
    // strokes, so a round letter is really a polygon with cut corners. New wording needs its
    // missing characters added here, and lower case letters count as missing.
    switch (c) {
    // The lower leg starts at (0.25, 0.38), a point on the upper arm, so the two strokes meet
    // without a gap.
    case 'K': return {{{0, 0}, {0, 1}}, {{0, 0.55f}, {0.8f, 0}}, {{0.25f, 0.38f}, {0.85f, 1}}};
    case 'O':
        return {{{0.15f, 0}, {0.7f, 0}},    {{0.7f, 0}, {0.85f, 0.2f}}, {{0.85f, 0.2f}, {0.85f, 0.8f}},
                {{0.85f, 0.8f}, {0.7f, 1}}, {{0.7f, 1}, {0.15f, 1}},    {{0.15f, 1}, {0, 0.8f}},
                {{0, 0.8f}, {0, 0.2f}},     {{0, 0.2f}, {0.15f, 0}}};
    case 'R':
        return {{{0, 0}, {0, 1}},
                {{0, 0}, {0.65f, 0}},
                {{0.65f, 0}, {0.85f, 0.2f}},
                {{0.85f, 0.2f}, {0.65f, 0.5f}},
                {{0.65f, 0.5f}, {0, 0.5f}},
                {{0.4f, 0.5f}, {0.85f, 1}}};
    case 'V': return {{{0, 0}, {0.43f, 1}}, {{0.43f, 1}, {0.86f, 0}}};
    case 'E': return {{{0, 0}, {0, 1}}, {{0, 0}, {0.8f, 0}}, {{0, 0.5f}, {0.6f, 0.5f}}, {{0, 1}, {0.8f, 1}}};
    case 'L': return {{{0, 0}, {0, 1}}, {{0, 1}, {0.75f, 1}}};
    case 'G':
        return {{{0.85f, 0.1f}, {0.7f, 0}},   {{0.7f, 0}, {0.15f, 0}},         {{0.15f, 0}, {0, 0.2f}},
                {{0, 0.2f}, {0, 0.8f}},       {{0, 0.8f}, {0.15f, 1}},         {{0.15f, 1}, {0.85f, 1}},
                {{0.85f, 1}, {0.85f, 0.55f}}, {{0.85f, 0.55f}, {0.45f, 0.55f}}};
    case 'A': return {{{0, 1}, {0.43f, 0}}, {{0.43f, 0}, {0.86f, 1}}, {{0.2f, 0.62f}, {0.66f, 0.62f}}};
    case 'M': return {{{0, 1}, {0, 0}}, {{0, 0}, {0.45f, 0.6f}}, {{0.45f, 0.6f}, {0.9f, 0}}, {{0.9f, 0}, {0.9f, 1}}};
    case 'S':
        return {{{0.85f, 0}, {0.15f, 0}},
                {{0.15f, 0}, {0, 0.25f}},
                {{0, 0.25f}, {0.15f, 0.5f}},
                {{0.15f, 0.5f}, {0.7f, 0.5f}},
                {{0.7f, 0.5f}, {0.85f, 0.75f}},
                {{0.85f, 0.75f}, {0.7f, 1}},
                {{0.7f, 1}, {0, 1}}};
    case '1': return {{{0.2f, 0.2f}, {0.5f, 0}}, {{0.5f, 0}, {0.5f, 1}}};
    case '2':
        return {{{0, 0.2f}, {0.2f, 0}},         {{0.2f, 0}, {0.65f, 0}}, {{0.65f, 0}, {0.85f, 0.2f}},
                {{0.85f, 0.2f}, {0.85f, 0.4f}}, {{0.85f, 0.4f}, {0, 1}}, {{0, 1}, {0.85f, 1}}};
    case '6':
        return {{{0.8f, 0}, {0.2f, 0}},          {{0.2f, 0}, {0, 0.25f}},         {{0, 0.25f}, {0, 0.8f}},
                {{0, 0.8f}, {0.2f, 1}},          {{0.2f, 1}, {0.65f, 1}},         {{0.65f, 1}, {0.85f, 0.8f}},
                {{0.85f, 0.8f}, {0.85f, 0.65f}}, {{0.85f, 0.65f}, {0.65f, 0.5f}}, {{0.65f, 0.5f}, {0, 0.5f}}};
    case '8':
        // The upper loop closes after eight strokes. The lower one starts and ends on the middle
        // bar and so shares it.
        return {{{0.2f, 0}, {0.65f, 0}},          {{0.65f, 0}, {0.8f, 0.15f}},     {{0.8f, 0.15f}, {0.8f, 0.35f}},
                {{0.8f, 0.35f}, {0.65f, 0.5f}},   {{0.65f, 0.5f}, {0.2f, 0.5f}},   {{0.2f, 0.5f}, {0.05f, 0.35f}},
                {{0.05f, 0.35f}, {0.05f, 0.15f}}, {{0.05f, 0.15f}, {0.2f, 0}},     {{0.2f, 0.5f}, {0, 0.7f}},
                {{0, 0.7f}, {0, 0.85f}},          {{0, 0.85f}, {0.15f, 1}},        {{0.15f, 1}, {0.7f, 1}},
                {{0.7f, 1}, {0.85f, 0.85f}},      {{0.85f, 0.85f}, {0.85f, 0.7f}}, {{0.85f, 0.7f}, {0.65f, 0.5f}}};
    case '+': return {{{0.1f, 0.5f}, {0.8f, 0.5f}}, {{0.45f, 0.15f}, {0.45f, 0.85f}}};
    // A character without strokes draws nothing but still takes up its advance in Lettering, so a
    // space works as a gap.
    default: return {};
    }
}

// The text as one shape of strokes, its cells `cell` big, `advance` apart.
Shape Lettering(const std::string& text, Vec origin, Vec cell, float advance, float thickness) {
    // Strokes of the whole text are gathered first and then merged, so that callers can grow the
    // word as a single outline and fill it in one pass, without seams where strokes meet.
    std::vector<Shape> strokes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A stroke point is the cell's corner plus the glyph point scaled by the cell size. In
        // KORVEL the letters start at x 210, 266 and so on up to 490, where the last cell ends at
        // 536, inside the 560 pixel logo. Stroke thickness reaches beyond the cell.
        const Vec at = origin + Vec{advance * static_cast<float>(i), 0};
        for (const auto& [from, to] : GlyphOf(text[i]))
            strokes.push_back(Shape::Capsule(at + Vec{from.x * cell.x, from.y * cell.y},
                                             at + Vec{to.x * cell.x, to.y * cell.y}, thickness, thickness));
    }
    // The union grows from the first stroke, so the text must hold at least one character that
    // GlyphOf draws. The badges meet this through their plus sign.
    Shape all = strokes.front();
    for (std::size_t i = 1; i < strokes.size(); ++i) all = all.Union(strokes[i]);
    return all;
}

// A raven's head in a ring with three claw marks torn across it, then the name.
Bitmap PublisherLogo() {
    Bitmap logo(560, 200);
    const Vec centre{100, 100};
    const ValueNoise grain(131);
    const Shape ring = Shape::Circle(centre, 82).Minus(Shape::Circle(centre, 70));
    // This disc is 4 pixels larger in radius than the ring painted over it, which leaves the ring
    // a dark outer rim.
    logo.Fill(Shape::Circle(centre, 86), Solid(palette::ink));
    // The gradient spans y 30 to 170, the disc's own top and bottom, and the noise then mottles
    // it: a value of 0.5 leaves the colour as it is, lower ones darken it.
    logo.Fill(Shape::Circle(centre, 70), [&](Vec p) {
        return VerticalGradient(palette::uiPanel.Shade(1.6f), palette::uiPanel.Shade(0.7f), 30, 170)(p).Shade(
            0.9f + 0.2f * grain.Fractal(p.x * 0.08f, p.y * 0.08f, 3));
    });
    logo.Fill(ring, VerticalGradient(palette::bone, palette::bone.Shade(0.6f), 18, 182));
    // The raven: head, beak and a hard eye.
    const Shape head = Shape::Ellipse({92, 96}, {34, 30})
                           .Union(Shape::Polygon({{110, 84}, {160, 104}, {112, 110}}))
                           .Union(Shape::Polygon({{62, 110}, {92, 120}, {70, 150}, {50, 140}}));
    // Head, beak and neck are joined before growing, so the ink rim runs around the whole bird and
    // does not cut between its parts.
    logo.Fill(head.Grown(3), Solid(palette::ink));
    logo.Fill(head, VerticalGradient(Rgba::Hex(0x2b2a2e), Rgba::Hex(0x0f0e10), 60, 150));
    logo.Fill(Shape::Circle({100, 90}, 6), Solid(palette::bloodBright));
    logo.Fill(Shape::Circle({101, 89}, 2), Solid(Rgba::Hex(0xffffff, 0.7f)));
    for (int i = 0; i < 3; ++i) {
        const float dx = 16.0f * static_cast<float>(i);
        // The claws are copies shifted by 16 pixels and widen towards the top. They come after the
        // raven and the ring so that they tear across both; the third one reaches the ring at its
        // upper end.
        const Shape claw = Shape::Capsule({58 + dx, 150}, {118 + dx, 42}, 2.0f, 5.0f);
        logo.Fill(claw.Grown(2), Solid(palette::ink), 0.8f);
        logo.Fill(claw, Solid(palette::blood));
    }
    const Shape name = Lettering("KORVEL", {210, 52}, {46, 70}, 56, 7);
    logo.Fill(name.Grown(4), Solid(palette::ink));
    // The gradient limits 52 and 122 repeat the lettering's origin and cell height (52 + 70), so
    // they must move with it.
    logo.Fill(name, [&](Vec p) {
        return VerticalGradient(palette::bone, palette::bone.Shade(0.6f), 52, 122)(p).Shade(
            0.88f + 0.2f * grain.Fractal(p.x * 0.06f, p.y * 0.06f, 3));
    });
    const Shape games = Lettering("GAMES", {300, 142}, {20, 26}, 30, 3);
    logo.Fill(games.Grown(2), Solid(palette::ink));
    logo.Fill(games, Solid(palette::bloodBright));
    // GAMES fills the cells from x 300 to 440, and the two bars stop 10 pixels away on either
    // side. Longer text or another advance means moving them.
    logo.Fill(Shape::Box({210, 154}, {290, 158}, 2), Solid(palette::blood));
    logo.Fill(Shape::Box({450, 154}, {530, 158}, 2), Solid(palette::blood));
    return logo;
}

// An age rating badge: the rating on a plate of its colour.
Bitmap AgeBadge(const std::string& rating, Rgba colour) {
    Bitmap badge(128, 160);
    badge.Fill(Shape::Box({0, 0}, {128, 160}, 16), Solid(palette::ink));
    // Insets of 4 and then 10 pixels leave a rim of ink and a rim of colour. The light plate ends
    // at y 112, which keeps the lower part coloured for the bars.
    badge.Fill(Shape::Box({4, 4}, {124, 156}, 13), VerticalGradient(colour.Shade(1.25f), colour.Shade(0.7f), 4, 156));
    badge.Fill(Shape::Box({10, 10}, {118, 112}, 9), Solid(Rgba::Hex(0xf4efe4)));
    const std::string text = rating + "+";
    const float advance = 32.0f;
    // Subtracting 6 drops the gap after the last character (advance 32, cell 26), so that the text
    // centres on x 64. "12+" is 3 * 32 - 6 = 90 wide and runs from 19 to 109, inside the light
    // plate; "8+" is 58 wide.
    const float width = advance * static_cast<float>(text.size()) - 6.0f;
    const Shape digits = Lettering(text, {64 - width / 2.0f, 34}, {26, 52}, advance, 5);
    badge.Fill(digits, Solid(colour.Shade(0.55f)));
    // The two-character rating mark below, as bars.
    badge.Fill(Shape::Box({22, 124}, {106, 132}, 3), Solid(Rgba::Hex(0xffffff, 0.8f)));
    badge.Fill(Shape::Box({34, 138}, {94, 144}, 3), Solid(Rgba::Hex(0xffffff, 0.55f)));
    return badge;
}

// Two broken rings, bone and blood, that read as turning.
Bitmap Ring() {
    Bitmap ring(128, 128);
    const Vec c{64, 64};
    const float pi = std::numbers::pi_v<float>;
    for (int k = 0; k < 3; ++k) {
        // Three arcs start a third of a turn apart, so the picture looks the same after a turn of
        // 120 degrees.
        const float a0 = static_cast<float>(k) * 2.0f * pi / 3.0f;
        for (int i = 0; i < 14; ++i) {
            // Fourteen discs at steps of 0.11 radians cover about 82 of the 120 degrees, and the
            // rest is the gap. As y points down, the arc runs clockwise from its thick, bright
            // end.
            const float a = a0 + static_cast<float>(i) * 0.11f;
            const Vec p{c.x + 52.0f * std::cos(a), c.y + 52.0f * std::sin(a)};
            // Radii shrink from 6 to 2.1 while the discs stay about 5.7 pixels apart, so the arc
            // begins solid and breaks into dots at its tail. The widest reach, 52 + 6 = 58, stays
            // inside the 64 pixels around the centre.
            ring.Fill(Shape::Circle(p, 6.0f - 0.3f * static_cast<float>(i)),
                      Solid(palette::bone.Shade(1.0f - 0.03f * static_cast<float>(i))));
        }
    }
    ring.Fill(Shape::Circle(c, 34).Minus(Shape::Circle(c, 28)), Solid(palette::blood));
    ring.Fill(Shape::Circle(c, 9), Solid(palette::bloodBright));
    return ring;
}

// The mark of a reward for watching a video: a film frame with a play arrow.
Bitmap VideoIcon() {
    Bitmap icon(96, 72);
    // Growing by 1.5 puts the rim at 0.5 to 95.5 across, just inside the picture.
    icon.Fill(Shape::Box({2, 2}, {94, 70}, 10).Grown(1.5f), palette::ink);
    icon.Fill(Shape::Box({2, 2}, {94, 70}, 10), Solid(palette::blood));
    for (int i = 0; i < 5; ++i) {
        // Holes are centred at x 12, 30, 48, 66 and 84, even about the middle, and the lower row
        // mirrors the upper about y 36, the height of the arrow's tip.
        const float x = 12.0f + 18.0f * static_cast<float>(i);
        icon.Fill(Shape::Box({x - 4, 7}, {x + 4, 13}, 1.5f), palette::ink);
        icon.Fill(Shape::Box({x - 4, 59}, {x + 4, 65}, 1.5f), palette::ink);
    }
    icon.Fill(Shape::Polygon({{37, 22}, {37, 50}, {62, 36}}), Solid(palette::bone));
    return icon;
}

}  // namespace

void DrawPublisherArt(SpriteWriter& out) {
    out.Write("logo_kv_min", PublisherLogo());
    // The sprite name and the rating drawn are separate strings and have to be kept in step by
    // hand.
    out.Write("age_8", AgeBadge("8", Rgba::Hex(0x3f7d3a)));
    out.Write("age_12", AgeBadge("12", Rgba::Hex(0x2f5f8a)));
    out.Write("age_16", AgeBadge("16", Rgba::Hex(0xb8742a)));
    out.Write("age_18", AgeBadge("18", Rgba::Hex(0x9a1e1a)));
    out.Write("publisher_ring", Ring());
    out.Write("ui_video", VideoIcon());
}

}  // namespace dh::artgen
