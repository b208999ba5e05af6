/*
 * Paints the pieces of a jointed figure, seen from the side and facing right, from its
 * measurements and its look, and makes torn-flesh overlays to match a piece. RagdollParts::Draw
 * seeds one noise field from the look and hands it to the painters; each sizes a bitmap, sets two
 * joint points in that bitmap's own pixels and builds the picture from back to front. Fill can
 * extend the silhouette while FillInside recolours what is already there, so the order of calls
 * decides both shape and cover. Finish closes each piece with light and outline. MeatOverlay needs
 * a finished piece, because it reads those pixels to keep the wound on the body.
 */
#include "tools/artgen/RagdollParts.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Surface.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

// In pixels. The margins added to the bitmap sizes below have to leave room for this line round
// the silhouette.
constexpr float outlineWidth = 1.5f;
constexpr Rgba eyeGlow = Rgba::Hex(0xd8d49a);

float Ceil(float v) { return std::ceil(v); }

// Defined by exclusion: a face that is neither Living nor Dead gets the glowing or missing eye,
// the claws and the rips. A new kind of face counts as undead unless it is added here.
bool Undead(const Look& look) { return look.face != Face::Living && look.face != Face::Dead; }

// How much the skin is blotched: rotten skin a lot, living skin hardly at all.
float Rot(const Look& look) {
    // The result goes to Mottled as its last argument wherever skin is painted. The default branch
    // covers the same faces that Undead accepts.
    switch (look.face) {
    case Face::Living: return 0.04f;
    case Face::Dead: return 0.08f;
    default: return 0.18f;
    }
}

// Together with Sleeveless this sorts the tops into three groups. Gown and Apron are in neither
// list, so Draw gives them a sleeve over 0.4 of the upper arm. A new top that is left out of both
// lists gets that short sleeve too.
bool LongSleeves(Top top) {
    return top == Top::Shirt || top == Top::Tie || top == Top::Sweater || top == Top::Hoodie || top == Top::Jacket ||
           top == Top::Uniform || top == Top::Overalls;
}

bool Sleeveless(Top top) { return top == Top::TankTop || top == Top::Vest || top == Top::Dress; }

// The last step of each painter. The outline has to follow the complete silhouette, so a Fill made
// after this call would lie over the ink or stick out beyond it; lighting comes first so that it
// works on the painted surface and not on the ink line.
void Finish(Bitmap& b) {
    Light(b);
    b.Outline(outlineWidth, palette::ink);
}

// A rip in cloth with the flesh showing through, edges darker.
void Rip(Bitmap& b, Vec at, Vec radii, const Look& look, const ValueNoise& noise, std::uint32_t seed) {
    // Ragged gives a round hole, so the ellipse is made by scaling the height above or below the
    // centre before asking for the distance. With radii 4 and 8, a point 8 below the centre is
    // asked about as if it were 4 below, which is the nominal edge. Both radii must be above zero.
    // The bounds reach 1.4 radii because the ragged edge can pass the nominal one.
    const Shape hole = Ragged(at, radii.x, 0.35f, seed, 6);
    const Shape squashed{[=](Vec p) {
                             return hole.distance({p.x, at.y + (p.y - at.y) * radii.x / radii.y});
                         },
                         {at.x - radii.x * 1.4f, at.y - radii.y * 1.4f},
                         {at.x + radii.x * 1.4f, at.y + radii.y * 1.4f}};
    // The grown, half-clear ink goes down first and the flesh covers its middle, which leaves a
    // dark rim. In the other order the rim colour would dull the flesh.
    b.FillInside(squashed.Grown(1.2f), Solid(palette::ink.WithAlpha(0.55f)));
    b.FillInside(squashed, Mottled(look.flesh.Shade(0.7f), noise, 0.3f, 0.2f));
    // A thin smear of blood along the lower part of the hole, between 0.5 and 0.6 of the height
    // radius below its centre.
    b.FillInside(
        Shape::Capsule(at + Vec{-radii.x * 0.5f, radii.y * 0.5f}, at + Vec{radii.x * 0.4f, radii.y * 0.6f}, 0.8f, 0.6f),
        Solid(palette::blood.WithAlpha(0.8f)));
}

// Blood soaked into cloth from a wound downwards.
void Soak(Bitmap& b, Vec from, Vec to, float width, const ValueNoise& noise) {
    // The stain narrows to 0.6 of its width at the far end. Noise is sampled about twice as finely
    // across as down, so the patches stretch into vertical streaks. A sample of 0.5 gives an alpha
    // of 0.525, which lets the cloth show through.
    b.FillInside(Shape::Capsule(from, to, width, width * 0.6f), [&](Vec p) {
        return palette::blood.Shade(0.8f).WithAlpha(0.35f + 0.35f * noise.Sample(p.x * 0.25f, p.y * 0.12f));
    });
}

// Four fingers start 1.2 hands below the wrist and slant forward. For a hand of 5 and a reach of
// 1, the last one starts 2.55 to the right and 6 down, and ends 4.6 to the right and 11 down. The
// height of the Forearm bitmap allows for this, so a longer reach needs more room there.
void Claws(Bitmap& b, Vec wrist, float hand, const Paint& flesh, float reach) {
    for (int f = 0; f < 4; ++f) {
        const float k = static_cast<float>(f);
        const Vec base = wrist + Vec{-hand * 0.45f + hand * 0.32f * k, hand * 1.2f};
        const Vec tip = base + Vec{hand * 0.35f + 0.1f * k, hand * reach};
        b.Fill(Shape::Capsule(base, tip, hand * 0.24f, hand * 0.12f), flesh);
        b.Fill(Shape::Circle(tip + Vec{0.3f, 0.5f}, hand * 0.1f), Solid(palette::ink.Shade(1.8f)));
    }
}

BodyPart Head(const Build& build, const Look& look, const ValueNoise& noise) {
    const float s = build.skull;
    // A skull of 10 gives a bitmap of 38 by 32 with the head centred at 17, 15. The spare width
    // holds the nose, the cap's peak in front and the long hair behind, and the rows below the
    // skull hold the jaw and neck.
    const int w = static_cast<int>(Ceil(2.0f * s + 18.0f)), h = static_cast<int>(Ceil(2.3f * s + 9.0f));
    const Vec c{static_cast<float>(w) * 0.5f - 2.0f, s * 1.1f + 4.0f};
    const float neck = look.face == Face::Brute ? s * 0.62f : look.face == Face::Runner ? s * 0.32f : s * 0.4f;
    const Vec base{c.x - 1.0f, static_cast<float>(h) - 3.0f};
    // Nothing hangs from the head, so the neck joint serves as both points.
    BodyPart part{Bitmap(w, h), base, base};
    Bitmap& b = part.image;
    const Paint flesh = Mottled(look.flesh, noise, 0.25f, Rot(look));
    const bool undead = Undead(look);

    // The neck goes down first, in a darker tone, so that the skull and jaw overlap its top and it
    // reads as lying behind them.
    b.Fill(Shape::Capsule({c.x - 1.0f, c.y + s * 0.6f}, {base.x, static_cast<float>(h) - 2.0f}, neck, neck * 1.05f),
           Solid(look.flesh.Shade(0.78f)));
    const float narrow = look.face == Face::Runner ? 0.86f : look.face == Face::Brute ? 1.02f : 0.94f;
    b.Fill(Shape::Ellipse(c, {s * narrow, s * 1.05f}), flesh);
    // Jaw: heavy on the brute, dropped open on the runner's scream and the crawler's.
    const float drop = look.face == Face::Runner    ? 0.5f
                       : look.face == Face::Crawler ? 0.35f
                       : look.face == Face::Dead    ? 0.12f
                                                    : 0.0f;
    // How far the upper front corner of the jaw reaches, in skull radii. The mouth below uses the
    // same value, so the lips move with the jaw.
    const float jut = look.face == Face::Brute ? 1.08f : 0.92f;
    // Drop lowers the front and chin corners while the back corner stays put, so the jaw swings
    // open instead of sliding down. For a skull of 10 the chin is 11.8 below the centre when
    // closed and 16.8 on the runner.
    b.Fill(Shape::Polygon({{c.x - s * 0.55f, c.y + s * 0.35f},
                           {c.x + s * jut, c.y + s * 0.38f},
                           {c.x + s * (jut - 0.1f), c.y + s * (1.0f + drop)},
                           {c.x + s * 0.2f, c.y + s * (1.18f + drop)},
                           {c.x - s * 0.3f, c.y + s * 0.95f}}),
           flesh);
    b.Fill(Shape::Circle({c.x + s * 1.0f, c.y + s * 0.12f}, s * 0.2f), flesh);  // nose
    b.Fill(Shape::Ellipse({c.x - s * 0.15f, c.y + s * 0.1f}, {s * 0.16f, s * 0.24f}),
           Solid(look.flesh.Shade(0.7f)));  // ear

    // One eye is enough for a profile. It sits forward of the centre, and the three kinds of face
    // below build their eye and brow marks from this point.
    const Vec eye{c.x + s * 0.55f, c.y - s * 0.08f};
    if (undead) {
        const bool missing = look.face == Face::Crawler;
        // The dark socket is shared by the undead faces; what goes into it depends on the kind.
        // The crawler gets a smaller bloody hollow with a streak running down the cheek, the
        // others a glowing dot set slightly forward.
        b.Fill(Shape::Ellipse(eye, {s * 0.3f, s * 0.24f}), Solid(look.flesh.Shade(0.4f)));
        if (missing) {
            b.Fill(Shape::Ellipse(eye, {s * 0.2f, s * 0.17f}), Solid(palette::bloodDark.Shade(0.5f)));
            b.FillInside(Shape::Capsule(eye, eye + Vec{-0.5f, s * 0.9f}, s * 0.07f, s * 0.04f), Solid(palette::blood));
        } else {
            // Radius of the glow as a share of the skull. At a skull of 10 it is 1.3 for the
            // runner, 0.8 for the brute and 1.1 for the rest.
            const float glow = look.face == Face::Runner ? 0.13f : look.face == Face::Brute ? 0.08f : 0.11f;
            b.Fill(Shape::Circle(eye + Vec{s * 0.04f, 0}, s * glow), Solid(eyeGlow));
        }
        if (look.face == Face::Brute) {
            // Heavy brow over small eyes.
            b.Fill(Shape::Capsule({c.x + s * 0.2f, c.y - s * 0.3f}, {c.x + s * 0.95f, c.y - s * 0.25f}, s * 0.14f,
                                  s * 0.1f),
                   Solid(look.flesh.Shade(0.62f)));
        }
        if (look.face == Face::Runner) {
            b.FillInside(Shape::Ellipse({c.x + s * 0.45f, c.y + s * 0.45f}, {s * 0.28f, s * 0.2f}),
                         Solid(look.flesh.Shade(0.6f)));
        }
        // The open mouth over broken teeth.
        const float m = drop * s;
        // The upper lip is fixed and the lower lip moves down by m, the same distance as the jaw's
        // front. On a runner with a skull of 10, m is 5 and the lower front corner lands 12.2
        // below the centre. With no drop a gap of about a quarter of the skull radius remains, so
        // these faces still show teeth.
        b.Fill(Shape::Polygon({{c.x + s * 0.35f, c.y + s * 0.5f},
                               {c.x + s * (jut + 0.02f), c.y + s * 0.48f},
                               {c.x + s * (jut - 0.1f), c.y + s * 0.72f + m},
                               {c.x + s * 0.45f, c.y + s * 0.75f + m}}),
               Solid(palette::bloodDark.Shade(0.55f)));
        // Three pairs of teeth. The upper row stays with the skull and the lower row moves by m
        // like the lip. The lower teeth are also shifted forward by 0.04 of the skull so that the
        // two rows do not line up.
        for (int t = 0; t < 3; ++t) {
            const float x = c.x + s * (0.48f + 0.14f * static_cast<float>(t));
            b.Fill(Shape::Box({x, c.y + s * 0.5f}, {x + s * 0.09f, c.y + s * 0.62f}), Solid(palette::bone.Shade(0.8f)));
            b.Fill(Shape::Box({x + s * 0.04f, c.y + s * 0.66f + m}, {x + s * 0.12f, c.y + s * 0.74f + m}),
                   Solid(palette::bone.Shade(0.7f)));
        }
        // Blood from the lower lip follows m as well. FillInside holds it to the jaw and neck, so
        // it cannot hang in the air below the chin.
        b.FillInside(Shape::Capsule({c.x + s * 0.7f, c.y + s * 0.76f + m}, {c.x + s * 0.6f, c.y + s * 1.4f + m},
                                    s * 0.1f, s * 0.05f),
                     Solid(palette::blood));
        // A bite or tear at the back of the skull, away from the face.
        Wound(b, {c.x - s * 0.6f, c.y - s * 0.05f}, {s * 0.2f, s * 0.26f}, noise);
        if (look.face == Face::Crawler) {
            // The scalp torn back from the skull.
            b.FillInside(Ragged({c.x - s * 0.05f, c.y - s * 0.78f}, s * 0.42f, 0.25f, look.seed + 5, 5),
                         Solid(palette::blood));
            // The bone patch is smaller than the blood beneath it, 0.32 against 0.42 of the skull,
            // and uses another seed. The two edges therefore differ and leave an uneven red rim.
            b.FillInside(Ragged({c.x - s * 0.05f, c.y - s * 0.8f}, s * 0.32f, 0.2f, look.seed + 6, 5),
                         Solid(palette::bone.Shade(0.85f)));
        }
        if (look.face == Face::Brute) {
            // A stitched scar across the bald crown.
            b.FillInside(
                Shape::Capsule({c.x - s * 0.5f, c.y - s * 0.55f}, {c.x + s * 0.35f, c.y - s * 0.8f}, 0.9f, 0.9f),
                Solid(palette::bloodDark));
            // Five stitches spread evenly along the scar, with t running from 0 to 1. In skull
            // radii they go from 0.45 behind the centre and 0.56 up to 0.30 in front and 0.79 up,
            // just within the scar's ends. If the scar moves, these numbers have to move with it.
            for (int k = 0; k < 5; ++k) {
                const float t = static_cast<float>(k) / 4.0f;
                const Vec p{c.x + s * (-0.45f + 0.75f * t), c.y - s * (0.56f + 0.23f * t)};
                b.FillInside(Shape::Capsule(p + Vec{-1.0f, -2.0f}, p + Vec{1.0f, 2.0f}, 0.5f, 0.5f),
                             Solid(palette::ink));
            }
        }
    } else if (look.face == Face::Living) {
        // The pupil is set forward of the white so that the gaze follows the face. The brow takes
        // the hair colour even when the head is bald, and the mouth is a closed line.
        b.Fill(Shape::Circle(eye, s * 0.12f), Solid(Rgba::Hex(0xe4ddd0)));
        b.Fill(Shape::Circle(eye + Vec{s * 0.05f, 0}, s * 0.07f), Solid(palette::ink));
        b.Fill(Shape::Capsule({eye.x - s * 0.2f, eye.y - s * 0.25f}, {eye.x + s * 0.2f, eye.y - s * 0.28f}, 1.0f, 0.8f),
               Solid(look.hairColour));
        b.Fill(Shape::Capsule({c.x + s * 0.55f, c.y + s * 0.68f}, {c.x + s * 0.85f, c.y + s * 0.64f}, 0.8f, 0.8f),
               Solid(look.flesh.Shade(0.55f)));
    } else {
        // The dead: eyes shut, the mouth slack and bloody.
        b.Fill(Shape::Capsule({eye.x - s * 0.2f, eye.y}, {eye.x + s * 0.2f, eye.y + s * 0.04f}, 0.9f, 0.9f),
               Solid(look.flesh.Shade(0.45f)));
        b.Fill(Shape::Ellipse({c.x + s * 0.72f, c.y + s * 0.7f}, {s * 0.16f, s * 0.1f}), Solid(palette::bloodDark));
        b.FillInside(
            Shape::Capsule({c.x + s * 0.75f, c.y + s * 0.75f}, {c.x + s * 0.5f, c.y + s * 1.25f}, s * 0.08f, s * 0.05f),
            Solid(palette::blood));
        // A faint cold tint at 12 percent over the face. It comes after the eye and mouth so that
        // it dulls them too, and before the hair, which keeps its full colour.
        b.FillInside(Shape::Ellipse({c.x + s * 0.2f, c.y + s * 0.1f}, {s * 0.7f, s * 0.6f}),
                     Solid(Rgba::Hex(0x4a5670, 0.12f)));
    }

    // Hair comes after the face and its wounds, so a thick style can hide part of a skull wound.
    // It must still precede Finish to get its light and outline.
    switch (look.hair) {
    case Hair::Bald: break;
    case Hair::Short:
        // The crown is joined to a block down the back of the head. A round patch is then cut out
        // for the undead; for the others the radius is zero and nothing is removed.
        b.Fill(Shape::Ellipse({c.x - s * 0.1f, c.y - s * 0.55f}, {s * 0.95f, s * 0.55f})
                   .Union(Shape::Box({c.x - s * 0.95f, c.y - s * 0.6f}, {c.x - s * 0.3f, c.y + s * 0.25f}, s * 0.25f))
                   .Minus(Shape::Circle({c.x - s * 0.35f, c.y - s * 0.7f}, undead ? s * 0.32f : 0.0f)),
               Mottled(look.hairColour, noise, 0.6f, 0.2f));
        break;
    case Hair::Long:
        // Seven strands run from the brow to the back of the head. Their drop grows from 0.9 to
        // 1.6 skull radii, so the hair is longest behind. The crown is filled after the loop to
        // cover the roots.
        for (int k = 0; k < 7; ++k) {
            const float t = static_cast<float>(k) / 6.0f;
            const Vec root{c.x + s * (0.4f - 1.2f * t), c.y - s * (0.95f - 0.5f * t * t)};
            const Vec tip = root + Vec{-s * (0.3f + 0.25f * t), s * (0.9f + 0.7f * t)};
            b.Fill(Shape::Capsule(root, tip, s * 0.17f, s * 0.05f), Mottled(look.hairColour, noise, 0.6f, 0.2f));
        }
        b.Fill(Shape::Ellipse({c.x - s * 0.1f, c.y - s * 0.7f}, {s * 0.88f, s * 0.38f}),
               Mottled(look.hairColour, noise, 0.6f, 0.2f));
        break;
    case Hair::Cap:
        // Cutting away the part of the ellipse lower than 0.3 of the skull above the centre gives
        // the cap a straight lower edge. The peak is a separate box that reaches 1.45 skull radii
        // forward, well past the nose.
        b.Fill(Shape::Ellipse({c.x - s * 0.05f, c.y - s * 0.55f}, {s * 1.0f, s * 0.6f})
                   .Minus(Shape::Box({0, c.y - s * 0.3f}, {static_cast<float>(w), c.y + s})),
               Mottled(look.hairColour, noise, 0.4f, 0.12f));
        b.Fill(Shape::Box({c.x + s * 0.3f, c.y - s * 0.42f}, {c.x + s * 1.45f, c.y - s * 0.28f}, 1.5f),
               Solid(look.hairColour.Shade(0.75f)));
        break;
    }
    Finish(b);
    return part;
}

// Besides the returned part, this writes the arm's joint to shoulder, in the torso bitmap's
// pixels. Draw passes in the field of its result, so the call has to happen for that field to be
// set.
BodyPart Torso(const Build& build, const Look& look, const ValueNoise& noise, Vec& shoulder) {
    // The wider of chest and waist sets the width, so either can be the larger. The hunch adds
    // width, and the centre line moves back by half of it to make room for the forward lean. A
    // half width of 14 and a hunch of 6 give a bitmap 48 wide with the centre at 21.
    const float half = std::max(build.chest, build.waist);
    const int w = static_cast<int>(Ceil(2.0f * half + build.hunch + 14.0f));
    const int h = static_cast<int>(Ceil(build.torso + 18.0f));
    const float cx = static_cast<float>(w) * 0.5f - build.hunch * 0.5f;
    // The twelve rows above the shoulders hold the neck stub. For a torso of 40 the height is 58,
    // the bottom is 53 and len comes to 41, which is the measure used for the clothing and wounds
    // below.
    const float top = 12.0f, bottom = static_cast<float>(h) - 5.0f;
    const float lean = build.hunch;
    const Vec waist{cx, bottom - 1.0f};
    const Vec neck{cx + lean * 0.9f + 1.0f, top - 3.0f};
    // The joints lean by different amounts: with a hunch of 6 the neck sits 6.4 in front of the
    // centre and the shoulder 3.6, while the waist stays put. The body outline must bend in step
    // with them.
    shoulder = {cx + lean * 0.6f, top + build.arm * 0.9f};
    BodyPart part{Bitmap(w, h), waist, neck};
    Bitmap& b = part.image;
    const bool undead = Undead(look);
    const float c = build.chest, wa = build.waist, len = bottom - top;

    // The same shares of the skull as the neck in Head. Change both together, or the two stubs no
    // longer meet at one thickness.
    const float neckR = look.face == Face::Brute    ? build.skull * 0.62f
                        : look.face == Face::Runner ? build.skull * 0.32f
                                                    : build.skull * 0.4f;
    // Starting at 2 plus the radius puts the round top two pixels below the bitmap's edge, which
    // leaves room for the outline. The body is filled later and hides the lower end.
    b.Fill(Shape::Capsule({neck.x, 2.0f + neckR}, {neck.x - 0.5f, top + 4.0f}, neckR, neckR * 1.1f),
           Solid(look.flesh.Shade(0.8f)));
    // The share of lean in the corners shrinks from shoulder to hem, where it is zero. This bends
    // the figure forward while the waist stays over its joint. Growing the shape by 3 also softens
    // the corners and brings the hem down to bottom.
    const Shape body = Shape::Polygon({{cx - c + lean * 0.7f, top + 1.0f},
                                       {cx + c * 0.85f + lean, top + 1.0f},
                                       {cx + c + lean * 0.6f, top + len * 0.32f},
                                       {cx + wa + lean * 0.15f, top + len * 0.75f},
                                       {cx + wa, bottom - 3.0f},
                                       {cx - wa, bottom - 3.0f},
                                       {cx - wa - 1.0f, top + len * 0.6f},
                                       {cx - c + lean * 0.2f, top + len * 0.22f}})
                           .Grown(3.0f);
    const bool sleeveless = Sleeveless(look.top);
    // The whole body is painted as cloth, whatever the top. Bare skin at a neckline is painted
    // back over it in the cases below.
    b.Fill(body, Mottled(look.shirt, noise, 0.15f, 0.12f));
    // A line near the front of the chest, moved by the lean. Buttons, pockets, badge and wounds
    // are placed from it, so they follow both the build and the hunch.
    const float front = cx + c * 0.7f + lean * 0.7f;

    switch (look.top) {
    case Top::Shirt:
        for (int k = 0; k < 4; ++k)
            b.FillInside(Shape::Circle({front - 1.0f - 0.8f * static_cast<float>(k),
                                        top + 8.0f + len * 0.22f * static_cast<float>(k)},
                                       1.1f),
                         Solid(look.shirt.Shade(0.55f)));
        b.FillInside(
            Shape::Polygon({{neck.x - 5.0f, top - 1.0f}, {neck.x + 6.0f, top - 1.0f}, {neck.x + 1.0f, top + 7.0f}}),
            Solid(look.shirt.Shade(1.25f)));
        break;
    case Top::Tie:
        b.FillInside(
            Shape::Polygon({{neck.x - 5.0f, top - 1.0f}, {neck.x + 6.0f, top - 1.0f}, {neck.x + 1.0f, top + 7.0f}}),
            Solid(look.shirt.Shade(1.3f)));
        // Fill, unlike the FillInside of the collar, lets the tie hang past the edge of the chest
        // and show in the silhouette.
        b.Fill(Shape::Polygon({{neck.x + 1.0f, top + 2.0f},
                               {neck.x + 5.0f, top + 3.0f},
                               {front + 3.0f, top + len * 0.62f},
                               {front - 1.0f, top + len * 0.7f},
                               {front - 3.0f, top + len * 0.6f}}),
               Mottled(Rgba::Hex(0x5a1c1a), noise, 0.3f, 0.1f));
        break;
    case Top::Sweater:
        // The bands span the bitmap and are clipped to the body. Nine at a pitch of 5.5 reach 48
        // pixels below the shoulders; on a shorter torso the surplus falls outside it. The hem
        // follows so that it covers any band it meets.
        for (int k = 0; k < 9; ++k)
            b.FillInside(Shape::Box({0, top + 3.0f + 5.5f * static_cast<float>(k)},
                                    {static_cast<float>(w), top + 4.0f + 5.5f * static_cast<float>(k)}),
                         Solid(look.shirt.Shade(0.82f)));
        b.FillInside(Shape::Box({0, bottom - 9.0f}, {static_cast<float>(w), bottom}), Solid(look.shirt.Shade(0.7f)));
        break;
    case Top::TankTop:
    case Top::Vest:
        // Two tops share this case but not their details: the vest gets a pale band round the
        // body, and the tank top gets a skin neckline cut into the cloth.
        if (look.top == Top::Vest) {
            b.FillInside(Shape::Box({0, top + len * 0.45f}, {static_cast<float>(w), top + len * 0.52f}),
                         Solid(Rgba::Hex(0x8a8670)));
        } else {
            b.FillInside(Shape::Polygon({{cx - c + lean, top - 2.0f},
                                         {cx + c + lean, top - 2.0f},
                                         {front, top + len * 0.28f},
                                         {cx - c * 0.2f, top + len * 0.2f}}),
                         Mottled(look.flesh, noise, 0.3f, Rot(look)));
        }
        break;
    case Top::Gown:
        // A printed pattern with a pitch of 8 in both directions. Odd rows are shifted by 4, half
        // the pitch, so the dots are staggered. Those outside the body are dropped by FillInside.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x)
                b.FillInside(Shape::Circle({6.0f + 8.0f * static_cast<float>(x) + 4.0f * static_cast<float>(y % 2),
                                            top + 6.0f + 8.0f * static_cast<float>(y)},
                                           1.0f),
                             Solid(look.shirt.Shade(0.75f)));
        // Filled rather than clipped, so that this strap end can stick out behind the back.
        b.Fill(Shape::Capsule({cx - wa - 2.0f, top + len * 0.4f}, {cx - wa - 6.0f, top + len * 0.55f}, 1.2f, 0.8f),
               Solid(look.shirt.Shade(0.8f)));
        break;
    case Top::Apron:
        b.FillInside(Shape::Polygon({{cx + c * 0.1f + lean, top + len * 0.12f},
                                     {cx + c + lean + 4.0f, top + len * 0.1f},
                                     {cx + wa + 4.0f, bottom + 2.0f},
                                     {cx - wa * 0.1f, bottom + 2.0f}}),
                     Mottled(Rgba::Hex(0x8e8878), noise, 0.2f, 0.12f));
        b.FillInside(Shape::Capsule({cx - c * 0.2f + lean, top + len * 0.1f}, {neck.x, top}, 1.5f, 1.5f),
                     Solid(Rgba::Hex(0x6e6a5e)));
        // Stain positions and sizes come from the noise lattice, so the same seed gives the same
        // apron. Heights step from 0.3 to 0.86 of the torso, and adding k to the seed gives each
        // stain its own edge.
        for (int k = 0; k < 5; ++k) {
            const Vec at{cx + wa * (0.3f + 0.25f * noise.Lattice(k, 3)) + lean * 0.3f,
                         top + len * (0.3f + 0.14f * static_cast<float>(k))};
            b.FillInside(
                Ragged(at, 3.0f + 2.0f * noise.Lattice(k, 4), 0.4f, look.seed + static_cast<std::uint32_t>(k), 5),
                Solid(palette::blood.WithAlpha(0.75f)));
        }
        break;
    case Top::Overalls:
        // The bib uses the trouser colour, as Pelvis does, so that the garment runs on across the
        // waist joint.
        b.FillInside(Shape::Box({cx - wa * 0.4f, top + len * 0.35f}, {cx + wa + lean + 6.0f, bottom + 2.0f}, 2.0f),
                     Mottled(look.trousers, noise, 0.2f, 0.12f));
        b.FillInside(Shape::Capsule({cx - c * 0.1f + lean, top}, {cx - wa * 0.3f, top + len * 0.4f}, 2.2f, 2.2f),
                     Solid(look.trousers.Shade(0.9f)));
        b.FillInside(Shape::Circle({cx + wa * 0.4f, top + len * 0.42f}, 1.8f), Solid(palette::brass));
        break;
    case Top::Hoodie:
        // The hood is a lump behind the neck that has to change the silhouette, so it uses Fill.
        // The neck patch painted after the switch then sits in front of it.
        b.Fill(Shape::Ellipse({cx - c * 0.4f + lean * 0.4f, top + 2.0f}, {c * 0.55f, 6.0f}),
               Mottled(look.shirt.Shade(0.85f), noise, 0.2f, 0.1f));
        b.FillInside(Shape::Box({front - 8.0f, top + len * 0.55f}, {front + 6.0f, top + len * 0.75f}, 2.0f),
                     Solid(look.shirt.Shade(0.75f)));
        b.Fill(Shape::Capsule({neck.x + 2.0f, top + 1.0f}, {neck.x + 3.0f, top + 12.0f}, 0.7f, 0.7f),
               Solid(Rgba::Hex(0x9a9488)));
        break;
    case Top::Jacket:
        b.FillInside(
            Shape::Polygon({{neck.x - 8.0f, top - 2.0f}, {neck.x + 7.0f, top - 2.0f}, {neck.x + 2.0f, top + 9.0f}}),
            Solid(look.shirt.Shade(0.7f)));
        b.FillInside(Shape::Box({front - 1.0f, top + 8.0f}, {front + 1.0f, bottom - 2.0f}),
                     Solid(look.shirt.Shade(0.6f)));
        b.FillInside(Shape::Box({cx - 2.0f, top + len * 0.6f}, {cx + wa * 0.8f, top + len * 0.64f}),
                     Solid(look.shirt.Shade(0.65f)));
        b.FillInside(Shape::Box({0, bottom - 6.0f}, {static_cast<float>(w), bottom - 3.0f}),
                     Solid(look.shirt.Shade(0.7f)));
        break;
    case Top::Uniform:
        b.FillInside(
            Shape::Polygon({{neck.x - 6.0f, top - 1.0f}, {neck.x + 6.0f, top - 1.0f}, {neck.x + 1.0f, top + 8.0f}}),
            Solid(look.shirt.Shade(1.4f)));
        b.Fill(Shape::Polygon({{front - 7.0f, top + len * 0.24f},
                               {front - 1.0f, top + len * 0.22f},
                               {front - 2.0f, top + len * 0.34f},
                               {front - 5.0f, top + len * 0.37f}}),
               Solid(palette::brass));
        b.FillInside(Shape::Box({cx - c, top + len * 0.08f}, {cx + c * 0.2f, top + len * 0.13f}),
                     Solid(look.shirt.Shade(0.7f)));
        b.FillInside(Shape::Box({0, bottom - 7.0f}, {static_cast<float>(w), bottom - 3.0f}),
                     Solid(Rgba::Hex(0x1a1816)));
        break;
    case Top::Dress:
        // The neckline is skin over the dress cloth. The strip near the bottom marks the waist;
        // the skirt itself belongs to Pelvis.
        b.FillInside(Shape::Polygon({{cx - c + lean, top - 2.0f},
                                     {cx + c + lean, top - 2.0f},
                                     {front + 2.0f, top + len * 0.2f},
                                     {cx - c * 0.3f, top + len * 0.16f}}),
                     Mottled(look.flesh, noise, 0.3f, Rot(look)));
        b.FillInside(Shape::Box({0, bottom - 8.0f}, {static_cast<float>(w), bottom - 5.0f}),
                     Solid(look.shirt.Shade(0.6f)));
        break;
    }
    // Repaints the base of the neck over collar or hood, in the same tone as the stub so that the
    // two merge. It has to follow the switch, or the clothes would cover it. Sleeveless tops skip
    // it and keep the neckline painted above.
    if (!sleeveless) {
        b.Fill(Shape::Capsule({neck.x, top - 1.0f}, {neck.x - 1.0f, top + 3.0f}, neckR * 0.9f, neckR),
               Solid(look.flesh.Shade(0.8f)));
    }

    if (undead) {
        const std::uint32_t seed = look.seed * 7;
        // The order here is rip, ribs, wound, then soaked blood, each lying on the one before. The
        // wound sits within the front rip, a little lower than its centre, and the stain starts
        // from the wound's own position.
        Rip(b, {front - 3.0f, top + len * 0.45f}, {c * 0.3f, c * 0.45f}, look, noise, seed + 1);
        Rip(b, {cx - wa * 0.5f, top + len * 0.8f}, {wa * 0.35f, wa * 0.3f}, look, noise, seed + 2);
        if (look.face == Face::Runner || look.face == Face::Crawler) {
            // Starved: the ribs stand out through the rip.
            for (int r = 0; r < 4; ++r) {
                // Four ribs between 0.32 and 0.56 of the torso, around the front rip. With a len
                // of 41 they begin about 13.1, 16.4, 19.7 and 23.0 below the shoulders.
                const float y = top + len * (0.32f + 0.08f * static_cast<float>(r));
                b.FillInside(Shape::Capsule({front - c * 0.45f, y}, {front + c * 0.15f, y + 1.5f}, 0.9f, 0.7f),
                             Solid(look.flesh.Shade(0.6f)));
            }
        }
        Wound(b, {front - 4.0f, top + len * 0.5f}, {c * 0.14f, c * 0.2f}, noise);
        Soak(b, {front - 4.0f, top + len * 0.5f}, {front - 6.0f, bottom - 2.0f}, c * 0.22f, noise);
        Wound(b, {cx - c * 0.45f + lean * 0.3f, top + len * 0.2f}, {c * 0.12f, c * 0.14f}, noise);
        b.FillInside(Shape::Capsule({neck.x - 2.0f, top - 3.0f}, {front - 2.0f, top + len * 0.3f}, 3.0f, 1.5f),
                     Solid(palette::blood.WithAlpha(0.6f)));
    } else if (look.face == Face::Dead) {
        // A corpse gets wounds but no rips. Its chest stain is about twice as wide as that of the
        // undead, 0.45 of the chest against 0.22, and runs to the middle of the hem.
        Wound(b, {front - 5.0f, top + len * 0.4f}, {c * 0.16f, c * 0.2f}, noise);
        Soak(b, {front - 5.0f, top + len * 0.4f}, {cx, bottom - 2.0f}, c * 0.45f, noise);
        Wound(b, {cx - 2.0f, top + len * 0.7f}, {c * 0.12f, c * 0.14f}, noise);
    }
    Finish(b);
    return part;
}

BodyPart Pelvis(const Build& build, const Look& look, const ValueNoise& noise) {
    const float hp = build.hips, len = build.pelvis;
    const bool skirt = look.top == Top::Dress;
    // Extra width on each side of the hem for a skirt. Hips of 12 give a bitmap 36 wide for
    // trousers and 48 for a dress.
    const float flare = skirt ? hp * 0.5f : 0.0f;
    // Extra rows below the hips for the hanging loops, which take their sag from this value too,
    // so the room and the loops grow together.
    const float guts = build.legless ? 18.0f : 0.0f;
    const int w = static_cast<int>(Ceil(2.0f * (hp + flare) + 12.0f));
    const int h = static_cast<int>(Ceil(len + 12.0f + guts));
    const float cx = static_cast<float>(w) * 0.5f, top = 5.0f;
    // The first point meets the waist near the top edge; the second, at 0.6 of the depth, is where
    // the thighs hang, so the hips overlap the tops of the legs.
    BodyPart part{Bitmap(w, h), {cx, top + 1.0f}, {cx, top + len * 0.6f}};
    Bitmap& b = part.image;
    // A gown or dress carries on below the waist in the colour of the top. Draw makes the same
    // choice for the thigh, and the two must agree or the garment changes colour at the hip.
    const Rgba cloth = look.top == Top::Gown || skirt ? look.shirt : look.trousers;
    const Paint fabric = Mottled(cloth, noise, 0.2f, 0.12f);

    if (build.legless) {
        b.Fill(Ragged({cx, top + len * 0.8f}, hp * 0.75f, 0.3f, look.seed + 9, 7), Solid(palette::blood));
        // Torn off below the belt: loops of gut sag out of the wound.
        for (int k = 0; k < 3; ++k) {
            // The remainder mixes up the lengths so that the loops do not form a row: with 18 rows
            // for the guts they sag 11.7, 15.3 and 8.1 pixels.
            const float x0 = cx - hp * 0.55f + hp * 0.5f * static_cast<float>(k);
            const float sag = guts * (0.45f + 0.2f * static_cast<float>((k + 1) % 3));
            // Thirteen overlapping circles draw one loop. The vertical sine covers about half a
            // turn, so the end comes back up near its start, while the sideways sine makes nearly
            // a full wave. Both ends begin at 0.75 of the depth, just above the hem at 0.78, so
            // the cloth painted next hides them.
            for (int i = 0; i <= 12; ++i) {
                const float t = static_cast<float>(i) / 12.0f;
                const Vec p{x0 + hp * 0.35f * std::sin(t * 6.0f + static_cast<float>(k)),
                            top + len * 0.75f + sag * std::sin(t * 3.1f)};
                b.Fill(Shape::Circle(p, 3.0f),
                       Solid(Rgba::Hex(0x6e2c28).Shade(0.85f + 0.3f * noise.Sample(p.x * 0.3f, p.y * 0.3f))));
                b.Fill(Shape::Circle(p + Vec{-0.8f, -0.8f}, 1.0f), Solid(Rgba::Hex(0xa0544a).WithAlpha(0.6f)));
            }
        }
        b.Fill(Shape::Box({cx - hp, top}, {cx + hp, top + len * 0.78f}, hp * 0.35f), fabric);
        // Painted after the cloth to break its straight lower edge with a dark opening.
        b.FillInside(Ragged({cx, top + len * 0.8f}, hp * 0.45f, 0.3f, look.seed + 10, 6), Solid(palette::bloodDark));
    } else {
        b.Fill(
            Shape::Polygon({{cx - hp, top}, {cx + hp, top}, {cx + hp + flare, top + len}, {cx - hp - flare, top + len}})
                .Grown(2.0f),
            fabric);
    }
    // Trousers get a belt, buckle and seam, even on a legless build. Gowns and skirts get three
    // folds instead, which spread outwards towards the hem.
    if (!skirt && look.top != Top::Gown) {
        b.FillInside(Shape::Box({0, top - 2.0f}, {static_cast<float>(w), top + 3.5f}), Solid(Rgba::Hex(0x1c1815)));
        b.FillInside(Shape::Box({cx + hp * 0.35f, top - 1.0f}, {cx + hp * 0.6f, top + 2.5f}), Solid(palette::metal));
        b.FillInside(Shape::Capsule({cx + hp * 0.55f, top + 5.0f}, {cx + hp * 0.35f, top + len * 0.55f}, 0.8f, 0.8f),
                     Solid(cloth.Shade(0.65f)));
    } else {
        for (int k = 0; k < 3; ++k)
            b.FillInside(
                Shape::Capsule({cx - hp * 0.5f + hp * 0.5f * static_cast<float>(k), top + len * 0.3f},
                               {cx - hp * 0.7f + hp * 0.7f * static_cast<float>(k), top + len + 2.0f}, 0.8f, 1.2f),
                Solid(cloth.Shade(0.7f)));
    }
    // Continues the stains of the torso below the belt. A legless figure skips the undead stain
    // because its wound already fills this area.
    if (Undead(look) && !build.legless) Soak(b, {cx + hp * 0.4f, top}, {cx + hp * 0.2f, top + len}, hp * 0.35f, noise);
    if (look.face == Face::Dead) Soak(b, {cx, top}, {cx - hp * 0.2f, top + len * 0.8f}, hp * 0.5f, noise);
    Finish(b);
    return part;
}

// The upper arm and the thigh: a tapering limb in its sleeve or trouser leg.
BodyPart UpperLimb(float radius, float length, Rgba cloth, float covered, const Look& look, const ValueNoise& noise,
                   bool stump) {
    // Covered is the share of the limb under cloth, from 0 to 1. A stump keeps half the length and
    // gains 8 rows for the bone: radius 6 and length 30 give a height of 52 whole and 45 torn.
    const int w = static_cast<int>(Ceil(2.0f * radius + 8.0f));
    const float reach = stump ? length * 0.5f : length;
    const int h = static_cast<int>(Ceil(reach + 2.0f * radius + 10.0f + (stump ? 8.0f : 0.0f)));
    const float cx = static_cast<float>(w) * 0.5f, top = radius + 4.0f;
    BodyPart part{Bitmap(w, h), {cx, top}, {cx, top + reach}};
    Bitmap& b = part.image;
    const Paint flesh = Mottled(look.flesh, noise, 0.3f, Rot(look));
    if (stump) {
        // Torn through the thigh: the bone sticks out of the ragged end.
        b.Fill(Shape::Capsule({cx - 0.5f, top + reach * 0.5f}, {cx + 1.0f, top + reach + 8.0f}, radius * 0.22f,
                              radius * 0.18f),
               Solid(palette::bone));
        b.Fill(Shape::Circle({cx + 1.0f, top + reach + 8.0f}, radius * 0.3f), Solid(palette::bone.Shade(0.9f)));
    }
    // The flesh covers the upper half of the bone drawn before it, so the bone seems to come out
    // of the limb.
    b.Fill(Shape::Capsule({cx, top}, {cx, top + reach}, radius, radius * 0.82f), flesh);
    // The box starts at the top of the bitmap, so the round cap above the joint is cloth even when
    // covered is 0. At 1 the cloth stops at the lower joint and the round end beyond it stays
    // skin.
    b.FillInside(Shape::Box({0, 0}, {static_cast<float>(w), top + reach * covered}),
                 Mottled(cloth, noise, 0.2f, 0.12f));
    // A hem is drawn where the cloth ends partway. With 0.4 of a 30-pixel arm covered, the cloth
    // ends 12 below the joint and the last two rows are darker.
    if (covered < 1.0f && covered > 0.0f)
        b.FillInside(Shape::Box({0, top + reach * covered - 2.0f}, {static_cast<float>(w), top + reach * covered}),
                     Solid(cloth.Shade(0.7f)));
    if (stump) {
        // Blood, meat and bone shrink towards the middle to form rings. The first two patches also
        // paint over the root of the protruding bone, so a bone spot is put back last. The stain
        // then climbs from the torn end up the cloth, not down.
        b.FillInside(Ragged({cx, top + reach + 1.0f}, radius * 1.1f, 0.35f, look.seed + 21, 6), Solid(palette::blood));
        b.FillInside(Ragged({cx, top + reach + 2.0f}, radius * 0.75f, 0.3f, look.seed + 22, 5), Solid(palette::meat));
        b.FillInside(Shape::Circle({cx + 0.5f, top + reach + 1.0f}, radius * 0.24f), Solid(palette::bone));
        Soak(b, {cx, top + reach}, {cx, top + reach * 0.4f}, radius * 0.6f, noise);
    }
    // The parity of the seed picks a rip or an open wound for both the upper arm and the thigh. A
    // stump is left out because its end is already torn.
    if (Undead(look) && !stump) {
        // Not every limb is torn, so the body does not read as spotted.
        if (look.seed % 2 == 0)
            Rip(b, {cx + radius * 0.2f, top + reach * 0.55f}, {radius * 0.4f, radius * 0.55f}, look, noise,
                look.seed + 31);
        else Wound(b, {cx + radius * 0.3f, top + reach * 0.45f}, {radius * 0.22f, radius * 0.3f}, noise);
    }
    Finish(b);
    return part;
}

BodyPart Forearm(const Build& build, const Look& look, const ValueNoise& noise) {
    const float r = build.arm * 0.85f, hand = build.hand;
    const int w = static_cast<int>(Ceil(2.0f * std::max(r, hand) + 12.0f));
    // The length of the hand enters 2.6 times to make room for the fingers. A hand of 5 leaves 17
    // pixels below the wrist, and a runner's fingertips end about 12.75 down.
    const int h = static_cast<int>(Ceil(build.forearm + r + hand * 2.6f + 8.0f));
    const float cx = static_cast<float>(w) * 0.5f - 1.0f, top = r + 4.0f;
    const Vec wrist{cx, top + build.forearm};
    BodyPart part{Bitmap(w, h), {cx, top}, wrist + Vec{0.5f, hand * 0.8f}};
    Bitmap& b = part.image;
    const Paint flesh = Mottled(look.flesh, noise, 0.3f, Rot(look));
    b.Fill(Shape::Capsule({cx, top}, wrist, r, r * 0.78f), flesh);
    // The undead and the dead share the spread fingers; only the living get a closed hand with a
    // thumb. The palm is filled first so that the fingers grow out of it.
    if (Undead(look) || look.face == Face::Dead) {
        b.Fill(Shape::Ellipse(wrist + Vec{0.5f, hand * 0.7f}, {hand * 0.62f, hand * 0.8f}), flesh);
        Claws(b, wrist, hand, flesh, look.face == Face::Runner ? 1.35f : look.face == Face::Brute ? 0.8f : 1.0f);
        // Darkens the fingers from 1.6 hands below the wrist, past their roots at 1.2. The box
        // spans the bitmap and is clipped to what is drawn.
        b.FillInside(Shape::Box({0, wrist.y + hand * 1.6f}, {static_cast<float>(w), static_cast<float>(h)}),
                     Solid(palette::ink.WithAlpha(0.35f)));
    } else {
        b.Fill(Shape::Ellipse(wrist + Vec{0.5f, hand * 0.8f}, {hand * 0.6f, hand * 0.85f}), flesh);
        b.Fill(Shape::Capsule(wrist + Vec{hand * 0.4f, hand * 0.5f}, wrist + Vec{hand * 0.7f, hand * 1.1f},
                              hand * 0.22f, hand * 0.18f),
               flesh);
    }
    if (LongSleeves(look.top)) {
        // The sleeve goes over the finished arm and stops 3 pixels short of the wrist, so that a
        // strip of skin shows. The darker cuff takes its last 3 rows.
        b.FillInside(Shape::Box({0, 0}, {static_cast<float>(w), wrist.y - 3.0f}),
                     Mottled(look.shirt, noise, 0.2f, 0.12f));
        b.FillInside(Shape::Box({0, wrist.y - 6.0f}, {static_cast<float>(w), wrist.y - 3.0f}),
                     Solid(look.shirt.Shade(0.65f)));
    }
    if (Undead(look)) {
        // Dark veins under grey skin, and a bite.
        b.FillInside(Shape::Capsule({cx - r * 0.3f, top + build.forearm * 0.6f}, {cx + r * 0.2f, wrist.y}, 0.6f, 0.5f),
                     Solid(look.flesh.Shade(0.55f)));
        // The bite is left out when the seed leaves 1 after division by 3, and it lies over the
        // sleeve if there is one. Seed 4 gives ripped upper limbs and no bite; seed 5 gives
        // wounded upper limbs, a bite here and, under trousers, a ripped shin.
        if (look.seed % 3 != 1)
            Wound(b, {cx - r * 0.2f, top + build.forearm * (LongSleeves(look.top) ? 0.3f : 0.45f)},
                  {r * 0.4f, r * 0.55f}, noise);
    }
    Finish(b);
    return part;
}

BodyPart Shin(const Build& build, const Look& look, const ValueNoise& noise) {
    const float r = build.leg * 0.85f, foot = build.foot;
    const int w = static_cast<int>(Ceil(2.0f * r + foot + 10.0f));
    const int h = static_cast<int>(Ceil(build.shin + r + 18.0f));
    // The leg stands left of the middle because the foot points right. With a radius of 5 and a
    // foot of 12, the bitmap is 32 wide and the leg is at 10, with the toes reaching about 23.
    const float cx = r + 5.0f, top = r + 4.0f;
    const Vec ankle{cx, top + build.shin};
    BodyPart part{Bitmap(w, h), {cx, top}, ankle};
    Bitmap& b = part.image;
    const Paint flesh = Mottled(look.flesh, noise, 0.3f, Rot(look));
    // Bare legs and bare feet are separate settings, so trousers can end above a naked foot. The
    // hem below is tied to the trousers and the foot to its own flag.
    b.Fill(Shape::Capsule({cx, top}, ankle, r, r * 0.72f),
           look.bareLegs ? flesh : Mottled(look.trousers, noise, 0.2f, 0.12f));
    if (!look.bareLegs)
        b.FillInside(Shape::Box({0, ankle.y - 7.0f}, {static_cast<float>(w), ankle.y - 4.0f}),
                     Solid(look.trousers.Shade(0.7f)));
    // The bare foot and the shoe share this ground line, so changing footwear does not change
    // where the figure stands.
    const float sole = ankle.y + 9.0f;
    if (look.barefoot) {
        b.Fill(Shape::Polygon({{cx - r * 0.8f, ankle.y - 2.0f},
                               {cx + r * 0.6f, ankle.y - 2.0f},
                               {cx + foot, sole - 3.0f},
                               {cx + foot + 1.0f, sole},
                               {cx - r * 0.9f, sole}})
                   .Grown(1.5f),
               flesh);
        // Three short lines, 2.5 pixels apart counting back from the tip, split the front of the
        // foot into toes.
        for (int t = 0; t < 3; ++t)
            b.FillInside(Shape::Capsule({cx + foot - 2.5f * static_cast<float>(t) - 1.0f, sole - 2.0f},
                                        {cx + foot - 2.5f * static_cast<float>(t) - 1.0f, sole + 1.0f}, 0.4f, 0.4f),
                         Solid(look.flesh.Shade(0.55f)));
        if (Undead(look))
            b.FillInside(Shape::Box({0, sole - 1.5f}, {static_cast<float>(w), sole + 2.0f}),
                         Solid(palette::bloodDark.WithAlpha(0.6f)));
    } else {
        // The shoe starts 4 pixels above the ankle, exactly where the trouser hem ends. The sole
        // is a second, darker box laid over the lower 3 rows and one pixel longer in front.
        b.Fill(Shape::Box({cx - r - 1.0f, ankle.y - 4.0f}, {cx + foot, sole}, 4.0f),
               Mottled(look.shoes, noise, 0.3f, 0.1f));
        b.Fill(Shape::Box({cx - r - 1.0f, sole - 3.0f}, {cx + foot + 1.0f, sole}, 1.5f),
               Solid(look.shoes.Shade(0.55f)));
    }
    if (Undead(look)) {
        // A rip needs cloth round it, so a bare leg gets a plain wound instead. Under trousers
        // only odd seeds tear the shin, while UpperLimb rips on even ones, so thigh and shin are
        // not ripped together.
        if (look.bareLegs) Wound(b, {cx + r * 0.2f, top + build.shin * 0.45f}, {r * 0.3f, r * 0.45f}, noise);
        else if (look.seed % 2 == 1)
            Rip(b, {cx + r * 0.2f, top + build.shin * 0.5f}, {r * 0.42f, r * 0.6f}, look, noise, look.seed + 41);
    }
    Finish(b);
    return part;
}

}  // namespace

// The look's seed is the one source of variation, and the noise built from it is shared by the
// painters, so the whole figure changes with that number. One arm and one leg are drawn.
RagdollParts RagdollParts::Draw(const Build& build, const Look& look) {
    const ValueNoise noise(look.seed);
    RagdollParts parts;
    parts.head = Head(build, look, noise);
    parts.torso = Torso(build, look, noise, parts.shoulder);
    parts.pelvis = Pelvis(build, look, noise);
    // The share of the upper arm under cloth: 1 for long sleeves, 0 for none, 0.4 for the rest.
    // Forearm asks LongSleeves again for its own part, so the two pieces agree.
    const float sleeve = LongSleeves(look.top) ? 1.0f : Sleeveless(look.top) ? 0.0f : 0.4f;
    parts.upperArm = UpperLimb(build.arm, build.upperArm, look.shirt, sleeve, look, noise, false);
    parts.forearm = Forearm(build, look, noise);
    const Rgba legCloth = look.top == Top::Gown || look.top == Top::Dress ? look.shirt : look.trousers;
    parts.thigh = UpperLimb(build.leg, build.thigh, legCloth, look.bareLegs ? 0.45f : 1.0f, look, noise, build.legless);
    // A legless build gets a stump for a thigh and leaves shin as it was constructed, so code that
    // uses the parts has to allow for a shin that was not painted.
    if (!build.legless) parts.shin = Shin(build, look, noise);
    return parts;
}

// The result has the size of the part and takes its position in the part's pixels, so it can be
// laid over the part without an offset. The part itself is only read. Seed shapes the wound, and
// bone adds two pale bars.
Bitmap MeatOverlay(const Bitmap& part, Vec at, float radius, std::uint32_t seed, bool bone) {
    const ValueNoise noise(seed);
    Bitmap meat(part.Width(), part.Height());
    // A bruised halo, then torn flesh in two lobes so the wound is not a neat circle.
    meat.Fill(Ragged(at, radius * 1.5f, 0.4f, seed, 7),
              [&](Vec p) { return palette::bloodDark.WithAlpha(0.3f + 0.35f * noise.Sample(p.x * 0.4f, p.y * 0.4f)); });
    const Paint torn = [&](Vec p) {
        return Mix(palette::meat, palette::bloodDark, 0.65f * noise.Fractal(p.x * 0.3f, p.y * 0.3f, 2));
    };
    // The lobes are moved to opposite sides of the hit and have different sizes and seeds, so
    // together they form a lopsided patch inside the wider halo.
    meat.Fill(Ragged(at + Vec{-radius * 0.25f, -radius * 0.1f}, radius * 0.85f, 0.35f, seed + 1, 6), torn);
    meat.Fill(Ragged(at + Vec{radius * 0.3f, radius * 0.2f}, radius * 0.7f, 0.35f, seed + 2, 5), torn);
    // Three pale fibres across the flesh. For a radius of 10 they start 4.5 and 1 above the centre
    // and 2.5 below it, and the noise varies their length.
    for (int k = 0; k < 3; ++k) {
        const float t = static_cast<float>(k) - 1.0f;
        const Vec from = at + Vec{-radius * 0.6f, radius * (0.35f * t - 0.1f)};
        meat.Fill(Shape::Capsule(from, from + Vec{radius * (0.9f + 0.3f * noise.Lattice(k, 9)), radius * 0.15f},
                                 std::max(0.6f, radius * 0.1f), 0.5f),
                  Solid(Rgba::Hex(0xb25a50).WithAlpha(0.7f)));
    }
    // Two bars, 0.35 of the radius above the centre and 0.25 below. The minimum widths keep them
    // visible on small wounds. The dark pit comes after them and covers part of the lower bar, so
    // the bone looks sunk in the flesh.
    if (bone) {
        for (int k = 0; k < 2; ++k) {
            const float y = at.y - radius * 0.35f + radius * 0.6f * static_cast<float>(k);
            meat.Fill(Shape::Capsule({at.x - radius * 0.6f, y}, {at.x + radius * 0.55f, y + 1.0f},
                                     std::max(1.0f, radius * 0.14f), std::max(0.8f, radius * 0.11f)),
                      Solid(palette::bone.Shade(0.85f)));
        }
    }
    meat.Fill(Ragged(at + Vec{radius * 0.15f, radius * 0.2f}, radius * 0.38f, 0.35f, seed + 3, 5),
              Solid(palette::bloodDark.Shade(0.45f)));
    // Two small bright spots of unequal size, painted over the flesh and bone, make the surface
    // look wet.
    meat.Fill(Shape::Circle(at - Vec{radius * 0.4f, radius * 0.3f}, std::max(0.7f, radius * 0.13f)),
              Solid(palette::bloodBright.Shade(1.4f).WithAlpha(0.85f)));
    meat.Fill(Shape::Circle(at + Vec{radius * 0.35f, -radius * 0.25f}, std::max(0.5f, radius * 0.08f)),
              Solid(palette::bloodBright.Shade(1.4f).WithAlpha(0.7f)));
    // A trickle that wanders down from the wound and ends in a drop.
    Vec drip = at + Vec{radius * 0.1f, radius * 0.5f};
    const float length = radius * (1.4f + 0.8f * noise.Lattice(1, 1));
    const int steps = 6;
    // Each piece starts where the last one ended, so the trickle has no gaps. The sideways shift
    // is measured from the wound and not from the last point, so it wobbles without drifting off.
    // For a radius of 10 the thickness falls from 1.8 to 0.8, never below 0.5, and the closing
    // drop is wider again at 1.7.
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(steps);
        const Vec next = at +
                         Vec{radius * 0.1f + (noise.Lattice(i, 2) - 0.5f) * radius * 0.35f, radius * 0.5f + length * t};
        const float w = std::max(0.5f, radius * 0.2f * (1.0f - 0.6f * t));
        meat.Fill(Shape::Capsule(drip, next, w, w * 0.85f), Solid(palette::blood.WithAlpha(0.9f)));
        drip = next;
    }
    meat.Fill(Shape::Circle(drip, std::max(0.8f, radius * 0.17f)), Solid(palette::blood));
    // This mask must come last, after the trickle, which can run past the edge of the part. Both
    // bitmaps have the same size, so one pair of indices fits both.
    for (int y = 0; y < meat.Height(); ++y)
        for (int x = 0; x < meat.Width(); ++x) {
            // Kept inside the part, clear of its outline.
            const Rgba& under = part.At(x, y);
            // Empty pixels give 0, and so do very dark ones. For an opaque pixel, a colour sum of
            // 0.2 or less hides the wound, 0.3 gives 0.6, and from about 0.37 it shows in full.
            // Dark details inside the part, not just its outline, therefore stay clear of blood
            // too.
            const float body = under.a * std::clamp((under.r + under.g + under.b - 0.2f) * 6.0f, 0.0f, 1.0f);
            meat.At(x, y).a *= body;
        }
    return meat;
}

}  // namespace dh::artgen
