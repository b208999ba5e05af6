/*
 * Renders two zombie looks into sprites that all go out through one SpriteWriter. For each skin
 * the body parts are drawn once and written on their own, then the same parts are posed and
 * flattened by Compose into the walk, attack and damage pictures. The pose functions only turn a
 * frame number into joint values and keep no state, so each frame stands alone. Damage works last,
 * painting over a body that is already composed.
 */
#include "tools/artgen/ZombieArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/BodyParts.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/ValueNoise.h"

namespace dh::artgen {
namespace {

constexpr int bodyWidth = 160;
constexpr int bodyHeight = 212;
constexpr int walkFrames = 8;
constexpr int attackFrames = 6;
constexpr int damageStages = 4;

const Skin skins[] = {
    {Rgba::Hex(0x7b8766), Rgba::Hex(0x3e4f5c), Rgba::Hex(0x4a3f34), Rgba::Hex(0x231c18), true, 101},
    {Rgba::Hex(0x8d8190), Rgba::Hex(0x6a2c27), Rgba::Hex(0x2f3136), Rgba::Hex(0x1a1716), true, 202},
};

// One full sine turn is spread over the frames, so frame 8 would equal frame 0 and the loop closes
// without a jump. The thighs swing in opposition, and each shin bends further only in its own half
// of the cycle. Frame 0 gives a front shin of -32 and a back shin of -6, frame 4 the reverse.
// Torso sway and hip drop repeat twice per cycle, once for each step.
Pose Walk(int frame) {
    const float phase = 2.0f * std::numbers::pi_v<float> * static_cast<float>(frame) / walkFrames;
    const float s = std::sin(phase), c = std::cos(phase);
    Pose p;
    p.frontThigh = 24.0f * s;
    p.backThigh = -24.0f * s;
    p.frontShin = -6.0f - 26.0f * std::max(0.0f, c);
    p.backShin = -6.0f - 26.0f * std::max(0.0f, -c);
    p.torso = -14.0f + 3.0f * std::sin(2.0f * phase);
    p.head = 10.0f + 5.0f * s;
    p.frontUpperArm = 78.0f + 7.0f * s;
    p.frontForearm = 14.0f;
    p.backUpperArm = 68.0f - 7.0f * s;
    p.backForearm = 22.0f;
    p.hipDrop = 3.0f * std::abs(s);
    return p;
}

// The squared sine rises from 0 to 1 at frame 3 and falls again, so the flip-book ends close to
// where it began. The front upper arm goes from 150 at frame 0 to 65 at frame 3 and is back at
// 128.75 by frame 5.
Pose Attack(int frame) {
    // Arms thrown up, then clawing down while the body lunges.
    const float t = std::pow(std::sin(std::numbers::pi_v<float> * static_cast<float>(frame) / attackFrames), 2.0f);
    Pose p;
    p.frontThigh = 18.0f;
    p.backThigh = -16.0f;
    p.frontShin = -20.0f;
    p.backShin = -8.0f;
    p.torso = -12.0f - 16.0f * t;
    p.head = 14.0f - 8.0f * t;
    p.frontUpperArm = 150.0f - 85.0f * t;
    p.frontForearm = 30.0f - 20.0f * t;
    p.backUpperArm = 130.0f - 70.0f * t;
    p.backForearm = 35.0f;
    p.hipDrop = 4.0f * t;
    return p;
}

Pose Stand() {
    Pose p;
    p.frontThigh = 6;
    p.backThigh = -8;
    p.frontShin = -6;
    p.backShin = -4;
    p.torso = -8;
    p.head = 18;
    p.frontUpperArm = 12;
    p.frontForearm = 8;
    p.backUpperArm = 4;
    p.backForearm = 10;
    return p;
}

// Gunshot wounds and the blood running from them, more with every stage.
void Damage(Bitmap& body, int stage) {
    const ValueNoise noise(300 + static_cast<std::uint32_t>(stage));
    const Vec wounds[] = {{66, 84}, {72, 32}, {58, 106}, {76, 58}};
    // Stage 0 adds no wounds, and each later stage repeats the earlier ones and adds the next,
    // with a run of blood 6 longer than the last. The table has four entries, so the stage must
    // not exceed 4.
    for (int i = 0; i < stage; ++i) {
        const Vec w = wounds[i];
        body.FillInside(Shape::Capsule(w, w + Vec{-2, 22.0f + 6.0f * static_cast<float>(i)}, 2.6f, 1.2f),
                        [&](Vec p) { return palette::blood.WithAlpha(0.7f + 0.3f * noise.Sample(p.x, p.y * 0.3f)); });
        body.FillInside(Shape::Circle(w, 5.5f), Solid(palette::blood.WithAlpha(0.85f)));
        body.FillInside(Shape::Circle(w, 2.8f), Solid(palette::bloodDark.Shade(0.5f)));
    }
    if (stage >= 3) {
        // The top of the skull is gone.
        body.Erase(Shape::Circle({78, 14}, 9));
        // The larger blood disc goes first, so the meat laid over it leaves a rim 1.5 wide.
        body.FillInside(Shape::Circle({78, 14}, 11.5f), Solid(palette::blood));
        body.FillInside(Shape::Circle({78, 14}, 10.0f), Solid(palette::meat));
    }
    if (stage >= 4)
        body.FillInside(Shape::Box({0, 0}, {static_cast<float>(body.Width()), static_cast<float>(body.Height())}),
                        Solid(palette::bloodDark.WithAlpha(0.15f)));
}

void WritePart(SpriteWriter& out, const std::string& name, const BodyPart& part) {
    out.WriteWithPivotPixel(name, part.image, part.pivot);
}

}  // namespace

void DrawZombieArt(SpriteWriter& out) {
    for (int s = 0; s < 2; ++s) {
        const std::string kind = "zombie" + std::to_string(s + 1);
        const BodyParts parts = BodyParts::Draw(skins[s]);
        WritePart(out, kind + "_head", parts.head);
        WritePart(out, kind + "_torso", parts.torso);
        WritePart(out, kind + "_upperarm", parts.upperArm);
        WritePart(out, kind + "_forearm", parts.forearm);
        WritePart(out, kind + "_thigh", parts.thigh);
        WritePart(out, kind + "_shin", parts.shin);
        for (int f = 0; f < walkFrames; ++f)
            out.Write(kind + "_walk_" + std::to_string(f + 1), Compose(parts, Walk(f), bodyWidth, bodyHeight).image);
        for (int f = 0; f < attackFrames; ++f)
            out.Write(kind + "_attack_" + std::to_string(f + 1),
                      Compose(parts, Attack(f), bodyWidth, bodyHeight).image);
        for (int d = 0; d < damageStages; ++d) {
            // Composed afresh for each stage because Damage paints into the bitmap. Names count
            // from 1, so "_damage_1" is the unhurt body and "_damage_4" has three wounds and the
            // open skull.
            Bitmap body = Compose(parts, Stand(), bodyWidth, bodyHeight).image;
            Damage(body, d);
            out.Write(kind + "_damage_" + std::to_string(d + 1), body);
        }
    }
}

}  // namespace dh::artgen
