#include "tools/artgen/PlayerArt.h"

#include <string>

#include "tools/artgen/BodyParts.h"
#include "tools/artgen/Palette.h"

namespace dh::artgen {
namespace {

const Skin player{Rgba::Hex(0xb08a6c), Rgba::Hex(0x4a4f3a), Rgba::Hex(0x2c3442), Rgba::Hex(0x2a201a), false, 404};

// Grip of each gun: where the hand holds it, in its own pixels.
constexpr Vec pistolGrip{16, 20};
constexpr Vec shotgunGrip{44, 20};

Bitmap Pistol() {
    Bitmap gun(64, 34);
    gun.Fill(Shape::Box({6, 4}, {60, 15}, 2), Solid(palette::gunMetal));
    gun.Fill(Shape::Box({6, 4}, {60, 7}, 1.5f), Solid(palette::gunEdge));
    for (int s = 0; s < 4; ++s)
        gun.Fill(Shape::Box({10.0f + 3.0f * static_cast<float>(s), 8}, {11.0f + 3.0f * static_cast<float>(s), 13}),
                 Solid(palette::ink));
    gun.Fill(Shape::Polygon({{8, 14}, {24, 14}, {22, 32}, {9, 32}, {6, 24}}), Solid(palette::gunMetal.Shade(0.85f)));
    gun.Fill(Shape::Box({11, 18}, {20, 29}, 2), Solid(palette::stock));
    gun.Fill(Shape::Box({24, 14}, {34, 22}, 3).Minus(Shape::Box({27, 15}, {32, 20}, 2)), Solid(palette::gunMetal));
    gun.Fill(Shape::Box({56, 2}, {59, 5}), Solid(palette::gunEdge));
    gun.Outline(1.5f, palette::ink);
    return gun;
}

Bitmap Shotgun() {
    Bitmap gun(150, 36);
    gun.Fill(Shape::Box({52, 6}, {148, 12}, 2), Solid(palette::gunMetal));
    gun.Fill(Shape::Box({52, 6}, {148, 8}, 1), Solid(palette::gunEdge));
    gun.Fill(Shape::Box({70, 12}, {130, 19}, 3), Solid(palette::stock.Shade(1.2f)));
    for (int g = 0; g < 5; ++g)
        gun.Fill(Shape::Box({76.0f + 10.0f * static_cast<float>(g), 12}, {78.0f + 10.0f * static_cast<float>(g), 19}),
                 Solid(palette::stock.Shade(0.7f)));
    gun.Fill(Shape::Box({36, 5}, {70, 18}, 3), Solid(palette::gunMetal.Shade(0.9f)));
    gun.Fill(Shape::Box({46, 18}, {56, 24}, 3).Minus(Shape::Box({48, 18}, {54, 22}, 2)), Solid(palette::gunMetal));
    gun.Fill(Shape::Polygon({{2, 14}, {38, 6}, {42, 18}, {40, 26}, {4, 32}}), Solid(palette::stock));
    gun.Fill(Shape::Polygon({{4, 15}, {36, 9}, {38, 12}, {6, 19}}), Solid(palette::stock.Shade(1.35f)));
    gun.Fill(Shape::Box({0, 13}, {5, 33}, 2), Solid(palette::ink.Shade(1.6f)));
    gun.Fill(Shape::Box({144, 3}, {147, 6}), Solid(palette::gunEdge));
    gun.Outline(1.5f, palette::ink);
    return gun;
}

Pose Standing() {
    Pose p;
    p.frontThigh = 8;
    p.backThigh = -10;
    p.frontShin = -4;
    p.backShin = -2;
    p.torso = -2;
    p.head = -2;
    p.arms = false;
    return p;
}

// The looks the player changes between after each lost life: field jacket and jeans,
// a rust-brown work coat, and a black hoodie over khaki.
const Skin looks[] = {
    player,
    {Rgba::Hex(0xa07a5e), Rgba::Hex(0x5a3526), Rgba::Hex(0x3a3a3c), Rgba::Hex(0x1e1a17), false, 517},
    {Rgba::Hex(0xc09a7a), Rgba::Hex(0x262629), Rgba::Hex(0x5c5840), Rgba::Hex(0x33261c), false, 733},
};

// One whole leg hanging straight from the hip at the pivot, the knee a little bent; the far
// leg is drawn darker. The legs swing about the hip as the character walks and kicks.
Bitmap Leg(const BodyParts& parts, float tint, Vec& hip) {
    const float legLength = (parts.thigh.joint.y - parts.thigh.pivot.y) + (parts.shin.joint.y - parts.shin.pivot.y);
    Bitmap leg(48, static_cast<int>(legLength) + 16);
    hip = {16, 8};
    leg.Draw(parts.thigh.image, parts.thigh.pivot, hip, 4.0f, tint);
    const Vec knee = hip + Rotate(parts.thigh.joint - parts.thigh.pivot, 4.0f);
    leg.Draw(parts.shin.image, parts.shin.pivot, knee, 0.0f, tint);
    return leg;
}

// The arm held out level with both hands together at its end, turning about the shoulder.
Bitmap Arm(const BodyParts& parts, const Skin& skin, Vec& shoulder, Vec& hand) {
    Bitmap arm(96, 40);
    shoulder = {10, 14};
    const float angle = 85.0f;
    arm.Draw(parts.upperArm.image, parts.upperArm.pivot, shoulder, angle);
    const Vec elbow = shoulder + Rotate(parts.upperArm.joint - parts.upperArm.pivot, angle);
    arm.Draw(parts.forearm.image, parts.forearm.pivot, elbow, angle + 8.0f);
    hand = elbow + Rotate(parts.forearm.joint - parts.forearm.pivot, angle + 8.0f);
    // The far hand cups the near one.
    arm.Fill(Shape::Ellipse(hand + Vec{-2, 5}, {6, 4}), Solid(skin.flesh.Shade(0.7f)));
    arm.Outline(1.0f, palette::ink);
    return arm;
}

Bitmap Aiming(const BodyParts& parts, const Bitmap& arm, Vec shoulder, Vec hand, const Bitmap& gun, Vec grip,
              float degrees) {
    Bitmap figure = Compose(parts, Standing(), 240, 212).image;
    const Vec neckToShoulder = Rotate(parts.shoulder - parts.torso.pivot, -2.0f);
    const float legLength = (parts.thigh.joint.y - parts.thigh.pivot.y) + (parts.shin.joint.y - parts.shin.pivot.y);
    const Vec bodyShoulder = Vec{240 * 0.4f, 212 - 4 - legLength} + neckToShoulder;
    const Vec handAt = bodyShoulder + Rotate(hand - shoulder, degrees);
    figure.Draw(gun, grip, handAt + Vec{2, -2}, degrees);
    figure.Draw(arm, shoulder, bodyShoulder, degrees);
    return figure;
}

}  // namespace

void DrawPlayerArt(SpriteWriter& out) {
    const BodyParts parts = BodyParts::Draw(player);
    out.Write("player_body", Compose(parts, Standing(), 120, 212).image);
    Vec shoulder, hand;
    const Bitmap arm = Arm(parts, player, shoulder, hand);
    out.WriteWithPivotPixel("player_arm", arm, shoulder);
    const Bitmap pistol = Pistol(), shotgun = Shotgun();
    out.WriteWithPivotPixel("weapon_pistol", pistol, pistolGrip);
    out.WriteWithPivotPixel("weapon_shotgun", shotgun, shotgunGrip);
    out.Write("player_aim_pistol", Aiming(parts, arm, shoulder, hand, pistol, pistolGrip, 4.0f));
    out.Write("player_aim_shotgun", Aiming(parts, arm, shoulder, hand, shotgun, shotgunGrip, 0.0f));
    // The rig of the playing character, one set per look: each leg, the torso and the head turn apart, and
    // the arm turns about the shoulder with the weapon in its hand.
    for (int look = 0; look < 3; ++look) {
        const BodyParts lookParts = BodyParts::Draw(looks[look]);
        const std::string name = "player" + std::to_string(look + 1) + "_";
        Vec hip, lookShoulder, lookHand;
        out.WriteWithPivotPixel(name + "leg_back", Leg(lookParts, 0.65f, hip), hip);
        out.WriteWithPivotPixel(name + "leg_front", Leg(lookParts, 1.0f, hip), hip);
        out.WriteWithPivotPixel(name + "torso", lookParts.torso.image, lookParts.torso.pivot);
        out.WriteWithPivotPixel(name + "head", lookParts.head.image, lookParts.head.pivot);
        out.WriteWithPivotPixel(name + "arm", Arm(lookParts, looks[look], lookShoulder, lookHand), lookShoulder);
    }
}

}  // namespace dh::artgen
