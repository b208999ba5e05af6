/*
 * Draws the six pieces of a side-view body and joins them into a posed picture. BodyParts::Draw
 * paints each piece once for a skin, hanging straight in its own small bitmap, with a pivot and a
 * joint in that bitmap's pixels. Compose then walks from the hip outward: it turns the offset from
 * pivot to joint by the piece's angle to find where the next piece attaches, and draws that piece
 * there. The pieces share one order of work, base shapes first, then clothes and wounds, then
 * Light, then the outline. Moving a pivot or joint shifts whatever hangs from it.
 */
#include "tools/artgen/BodyParts.h"

#include <algorithm>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Surface.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

constexpr float outlineWidth = 1.5f;

BodyPart Head(const Skin& skin, const ValueNoise& noise) {
    // The pivot sits low in the neck and is the point that Compose lays on the torso's joint.
    // Nothing hangs from the head, so its joint merely repeats the pivot.
    BodyPart part{Bitmap(40, 46), {18, 44}, {18, 44}};
    Bitmap& b = part.image;
    const Paint flesh = Mottled(skin.flesh, noise, 0.25f, skin.undead ? 0.18f : 0.05f);
    b.Fill(Shape::Capsule({17, 34}, {17, 46}, 6, 6), Solid(skin.flesh.Shade(0.8f)));
    b.Fill(Shape::Ellipse({19, 20}, {15, 17}), flesh);
    b.Fill(Shape::Polygon({{8, 26}, {34, 27}, {32, 37}, {24, 41}, {13, 39}}), flesh);
    b.Fill(Shape::Circle({34.5f, 22}, 3.2f), flesh);
    // This dark hollow has to come before the eye, which both branches paint on top of it.
    b.Fill(Shape::Ellipse({28, 16}, {4.5f, 3.5f}), Solid(skin.flesh.Shade(0.45f)));
    if (skin.undead) {
        b.Fill(Shape::Circle({29, 16.5f}, 1.6f), Solid(Rgba::Hex(0xd6d2a0)));
        // The mouth hangs open over broken teeth.
        b.Fill(Shape::Polygon({{23, 30}, {35, 29}, {33, 36}, {24, 35}}), Solid(palette::bloodDark.Shade(0.6f)));
        for (int t = 0; t < 3; ++t) {
            const float x = 25.0f + 3.0f * static_cast<float>(t);
            b.Fill(Shape::Box({x, 30}, {x + 2, 32.5f}), Solid(palette::bone.Shade(0.85f)));
        }
        // A torn patch at the back of the skull, away from the eye so the face stays readable.
        Wound(b, {8, 19}, {3, 4}, noise);
        b.FillInside(Shape::Ellipse({7.5f, 18}, {1.2f, 1.6f}), Solid(palette::bone));
        for (int h = 0; h < 4; ++h) {
            const float x = 8.0f + 5.0f * static_cast<float>(h);
            b.Fill(Shape::Capsule({x, 6.5f + static_cast<float>(h % 2)}, {x - 4, 2}, 0.8f, 0.4f),
                   Solid(palette::ink.WithAlpha(0.8f)));
        }
    } else {
        b.Fill(Shape::Circle({29, 16.5f}, 1.4f), Solid(palette::ink));
        b.Fill(Shape::Capsule({26, 33}, {32, 32}, 0.8f, 0.8f), Solid(skin.flesh.Shade(0.5f)));
        // Short dark hair and a knitted cap.
        b.Fill(Shape::Ellipse({17, 10}, {15, 8}).Union(Shape::Box({3, 8}, {14, 24}, 4)), Solid(Rgba::Hex(0x2a211b)));
        b.Fill(Shape::Ellipse({18, 7}, {15, 6}), Mottled(Rgba::Hex(0x3b3f33), noise, 0.5f, 0.15f));
        b.Fill(Shape::Box({3, 9}, {34, 12}, 1), Solid(Rgba::Hex(0x30342a)));
        b.Fill(Shape::Ellipse({15, 21}, {3, 4}), Solid(skin.flesh.Shade(0.85f)));
        b.FillInside(Shape::Ellipse({24, 34}, {10, 6}), Solid(Rgba::Hex(0x2a211b, 0.35f)));
    }
    Light(b);
    // Each piece is ringed after Light, so the ink keeps its plain colour, and before posing, so a
    // limb that crosses the body still shows its own edge.
    b.Outline(outlineWidth, palette::ink);
    return part;
}

BodyPart Torso(const Skin& skin, const ValueNoise& noise) {
    // The pivot is the hip and the joint the base of the neck, 62 pixels higher. The body stands
    // up from its pivot, unlike the limbs, which hang from theirs.
    BodyPart part{Bitmap(52, 70), {26, 66}, {25, 4}};
    Bitmap& b = part.image;
    const Shape body =
        Shape::Polygon({{14, 6}, {36, 6}, {42, 20}, {41, 44}, {37, 62}, {15, 62}, {11, 40}, {10, 16}}).Grown(2.5f);
    b.Fill(body, Mottled(skin.shirt, noise, 0.15f, 0.12f));
    // FillInside lets a plain box serve as trousers: it recolours the lower part of the body shape
    // and cannot spill past its sides.
    b.FillInside(Shape::Box({0, 56}, {52, 70}), Mottled(skin.trousers, noise, 0.2f, 0.1f));
    b.FillInside(Shape::Box({0, 55}, {52, 58}), Solid(palette::ink.WithAlpha(0.7f)));
    if (skin.undead) {
        // Torn open: skin through the rips, a bite in the side, blood soaked down.
        b.FillInside(Shape::Polygon({{30, 22}, {42, 18}, {44, 40}, {34, 36}}), Mottled(skin.flesh, noise, 0.3f, 0.15f));
        b.FillInside(Shape::Polygon({{14, 44}, {24, 40}, {22, 52}, {12, 52}}), Mottled(skin.flesh, noise, 0.3f, 0.15f));
        Wound(b, {38, 30}, {4, 6}, noise);
        for (int r = 0; r < 3; ++r)
            b.FillInside(Shape::Capsule({35, 26.0f + 4.0f * static_cast<float>(r)},
                                        {41, 27.0f + 4.0f * static_cast<float>(r)}, 0.8f, 0.8f),
                         Solid(palette::bone.Shade(0.8f)));
        b.FillInside(Shape::Polygon({{30, 34}, {40, 38}, {38, 58}, {32, 56}}), [&](Vec p) {
            return palette::blood.WithAlpha(0.55f + 0.3f * noise.Sample(p.x * 0.3f, p.y * 0.2f));
        });
        b.Fill(Shape::Capsule({20, 4}, {30, 4}, 5, 5), Solid(skin.flesh.Shade(0.8f)));
    } else {
        // Jacket: collar, zip, pocket flap.
        b.Fill(Shape::Capsule({20, 5}, {31, 5}, 5, 5), Solid(skin.flesh.Shade(0.8f)));
        b.FillInside(Shape::Polygon({{14, 4}, {34, 4}, {30, 12}, {18, 12}}), Solid(skin.shirt.Shade(0.7f)));
        b.FillInside(Shape::Box({37, 10}, {39, 56}), Solid(skin.shirt.Shade(0.6f)));
        b.FillInside(Shape::Box({24, 34}, {36, 37}), Solid(skin.shirt.Shade(0.65f)));
        b.FillInside(Shape::Box({0, 57}, {52, 60}), Solid(Rgba::Hex(0x1c1815)));
    }
    Light(b);
    b.Outline(outlineWidth, palette::ink);
    return part;
}

BodyPart UpperArm(const Skin& skin, const ValueNoise& noise) {
    BodyPart part{Bitmap(18, 44), {9, 7}, {9, 37}};
    Bitmap& b = part.image;
    b.Fill(Shape::Capsule({9, 7}, {9, 37}, 7, 5.5f), Mottled(skin.flesh, noise, 0.3f, skin.undead ? 0.15f : 0.04f));
    // An undead sleeve ends at y = 22, leaving the lower arm bare for the wound at y = 31, while
    // the living one covers the full length.
    b.FillInside(Shape::Box({0, 0}, {18, skin.undead ? 22.0f : 44.0f}), Mottled(skin.shirt, noise, 0.2f, 0.12f));
    if (skin.undead) {
        b.FillInside(Shape::Polygon({{0, 20}, {6, 24}, {11, 19}, {18, 25}, {18, 20}, {0, 16}}),
                     Solid(skin.shirt.Shade(0.75f)));
        Wound(b, {11, 31}, {2.5f, 3.5f}, noise);
    }
    Light(b);
    b.Outline(outlineWidth, palette::ink);
    return part;
}

BodyPart Forearm(const Skin& skin, const ValueNoise& noise) {
    // The joint lies in the palm rather than at the wrist; Compose reports this point as
    // frontHand.
    BodyPart part{Bitmap(16, 56), {8, 6}, {8, 44}};
    Bitmap& b = part.image;
    const Paint flesh = Mottled(skin.flesh, noise, 0.3f, skin.undead ? 0.15f : 0.04f);
    b.Fill(Shape::Capsule({8, 6}, {8, 38}, 5.5f, 4.5f), flesh);
    b.Fill(Shape::Ellipse({8.5f, 44}, {5, 6.5f}), flesh);
    if (skin.undead) {
        for (int f = 0; f < 3; ++f) {
            const float x = 5.0f + 3.0f * static_cast<float>(f);
            b.Fill(Shape::Capsule({x, 46}, {x + 1.5f, 54}, 1.4f, 0.7f), flesh);
        }
        // Darkens the fingertips: the fingers run from y = 46 to 54, and this band starts at 49.
        b.FillInside(Shape::Box({0, 49}, {16, 56}), Solid(palette::ink.WithAlpha(0.4f)));
    } else {
        b.Fill(Shape::Capsule({8, 46}, {10, 53}, 3.5f, 2.5f), flesh);
        // The sleeve stops at y = 34, short of the hand, and its last three rows are darkened into
        // a cuff. It must follow the flesh fills, because FillInside colours only what is already
        // painted.
        b.FillInside(Shape::Box({0, 0}, {16, 34}), Mottled(skin.shirt, noise, 0.2f, 0.1f));
        b.FillInside(Shape::Box({0, 31}, {16, 34}), Solid(skin.shirt.Shade(0.6f)));
    }
    Light(b);
    b.Outline(outlineWidth, palette::ink);
    return part;
}

BodyPart Thigh(const Skin& skin, const ValueNoise& noise) {
    BodyPart part{Bitmap(22, 52), {11, 7}, {11, 45}};
    Bitmap& b = part.image;
    b.Fill(Shape::Capsule({11, 7}, {11, 45}, 9, 7), Mottled(skin.trousers, noise, 0.2f, 0.12f));
    b.FillInside(Shape::Capsule({14, 10}, {15, 40}, 1.2f, 1.0f), Solid(skin.trousers.Shade(0.7f)));
    if (skin.undead) b.FillInside(Shape::Ellipse({7, 30}, {4, 6}), Solid(skin.trousers.Shade(0.6f)));
    Light(b);
    b.Outline(outlineWidth, palette::ink);
    return part;
}

BodyPart Shin(const Skin& skin, const ValueNoise& noise) {
    // The picture is far wider than the leg because the shoe reaches forward to x = 34. The joint
    // is near the sole and serves only to measure the leg's length.
    BodyPart part{Bitmap(36, 62), {11, 6}, {11, 58}};
    Bitmap& b = part.image;
    b.Fill(Shape::Capsule({11, 6}, {11, 48}, 7, 6), Mottled(skin.trousers, noise, 0.2f, 0.12f));
    if (skin.undead) {
        // The jagged upper edge is the torn hem: everything below it turns from trouser to flesh.
        // The shoe is painted afterwards and hides the flesh at the foot.
        b.FillInside(Shape::Polygon({{0, 30}, {6, 36}, {12, 31}, {20, 37}, {20, 62}, {0, 62}}),
                     Mottled(skin.flesh, noise, 0.3f, 0.15f));
        Wound(b, {12, 40}, {2.5f, 3}, noise);
    }
    b.Fill(Shape::Box({4, 47}, {33, 60}, 4), Mottled(skin.shoes, noise, 0.3f, 0.1f));
    b.Fill(Shape::Box({4, 57}, {34, 60}, 1.5f), Solid(skin.shoes.Shade(0.55f)));
    Light(b);
    b.Outline(outlineWidth, palette::ink);
    return part;
}

}  // namespace

// One noise field, seeded by the skin, serves all the pieces, so equal skins give equal bodies.
// The list follows the member order of BodyParts, and its last entry is the shoulder, in the
// torso's own pixels.
BodyParts BodyParts::Draw(const Skin& skin) {
    const ValueNoise noise(skin.seed);
    return {Head(skin, noise),
            Torso(skin, noise),
            UpperArm(skin, noise),
            Forearm(skin, noise),
            Thigh(skin, noise),
            Shin(skin, noise),
            {26, 14}};
}

PosedBody Compose(const BodyParts& parts, const Pose& pose, int width, int height) {
    PosedBody out{Bitmap(width, height), {}, 0};
    Bitmap& b = out.image;
    // The hip is placed by working up from the ground. Straight legs measure 38 + 52 = 90 pixels,
    // so in a picture 200 high the hip is at y = 106 and the shin's joint at 196, with the sole
    // just below. A positive hipDrop lowers the hip, as y grows downward.
    const float legLength = (parts.thigh.joint.y - parts.thigh.pivot.y) + (parts.shin.joint.y - parts.shin.pivot.y);
    const Vec hip{static_cast<float>(width) * 0.4f, static_cast<float>(height) - 4.0f - legLength + pose.hipDrop};
    const float torso = pose.torso;
    const Vec neck = hip + Rotate(parts.torso.joint - parts.torso.pivot, torso);
    const Vec shoulder = hip + Rotate(parts.shoulder - parts.torso.pivot, torso);

    // Angles add up along the chain: torso 10, upper 30 and lower 20 turn the upper arm by 40 and
    // the forearm by 60. The pair returned is the hand's position and that final angle.
    const auto arm = [&](float upper, float lower, float tint) {
        const float a = torso + upper;
        b.Draw(parts.upperArm.image, parts.upperArm.pivot, shoulder, a, tint);
        const Vec elbow = shoulder + Rotate(parts.upperArm.joint - parts.upperArm.pivot, a);
        b.Draw(parts.forearm.image, parts.forearm.pivot, elbow, a + lower, tint);
        return std::pair{elbow + Rotate(parts.forearm.joint - parts.forearm.pivot, a + lower), a + lower};
    };
    // Legs start from the hip without the torso's angle, so a leaning body does not swing its legs
    // along.
    const auto leg = [&](float upper, float lower, float tint) {
        b.Draw(parts.thigh.image, parts.thigh.pivot, hip, upper, tint);
        const Vec knee = hip + Rotate(parts.thigh.joint - parts.thigh.pivot, upper);
        b.Draw(parts.shin.image, parts.shin.pivot, knee, upper + lower, tint);
    };

    // Draw order is depth order, from the far arm to the near one. The tints of 0.6 and 0.65
    // darken the far limbs so that they stand apart from the near ones.
    if (pose.arms) arm(pose.backUpperArm, pose.backForearm, 0.6f);
    leg(pose.backThigh, pose.backShin, 0.65f);
    b.Draw(parts.torso.image, parts.torso.pivot, hip, torso);
    leg(pose.frontThigh, pose.frontShin, 1.0f);
    b.Draw(parts.head.image, parts.head.pivot, neck, torso + pose.head);
    // Without arms, frontHand and frontArmAngle keep their initial values and do not describe a
    // hand.
    if (pose.arms) {
        const auto [hand, angle] = arm(pose.frontUpperArm, pose.frontForearm, 1.0f);
        out.frontHand = hand;
        out.frontArmAngle = angle;
    }
    return out;
}

}  // namespace dh::artgen
