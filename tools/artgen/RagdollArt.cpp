// Sprite list. Sizes in pixels at 100 pixels to the world unit; points are pixels from the
// top left of the picture. Each sprite's .json gives its pivot (the first point) as a fraction.
// Every part hangs straight down with the body facing right; the second point is where the
// child hangs (torso: the neck, pelvis: both hips, limbs: the elbow, wrist, knee or ankle).
// Arms hang from the torso's shoulder point, the torso stands on the pelvis's pivot (waist).
//
// Zombie kinds, skins 1 to 3 of each, all skins of a kind the same layout (KIND1_PART ...):
//   walker1..3 (shambling office worker)
//     head       48x44   pivot (21, 41)
//     torso      53x70   pivot (24, 64)  joint (29.5, 9)
//                          shoulder (27, 17.9)
//     pelvis     42x36   pivot (21, 6)  joint (21, 19.4)
//     upperarm   21x55   pivot (10.5, 10.5)  joint (10.5, 42.5)
//     forearm    25x61   pivot (11.5, 9.5)  joint (12, 44.7)
//     thigh      25x69   pivot (12.5, 12.5)  joint (12.5, 54.5)
//     shin       47x70   pivot (12.2, 11.2)  joint (12.2, 55.2)
//   runner1..3 (thin, fast; no shoes on skin 1)
//     head       45x41   pivot (19.5, 38)
//     torso      47x72   pivot (20, 66)  joint (27.3, 9)
//                          shoulder (24.2, 16.3)
//     pelvis     35x34   pivot (17.5, 6)  joint (17.5, 18.2)
//     upperarm   18x56   pivot (9, 8.8)  joint (9, 44.8)
//     forearm    24x62   pivot (11, 8.1)  joint (11.5, 46.9)
//     thigh      21x71   pivot (10.5, 10.5)  joint (10.5, 58.5)
//     shin       44x74   pivot (10.5, 9.5)  joint (10.5, 59.5)
//   brute1..3 (heavy, wide)
//     head       50x46   pivot (22, 43)
//     torso      78x78   pivot (34, 72)  joint (44, 9)
//                          shoulder (40, 21.5)
//     pelvis     56x38   pivot (28, 6)  joint (28, 20.6)
//     upperarm   29x67   pivot (14.5, 14.5)  joint (14.5, 50.5)
//     forearm    32x77   pivot (15, 12.9)  joint (15.5, 54.9)
//     thigh      32x76   pivot (16, 16)  joint (16, 58)
//     shin       61x71   pivot (15.2, 14.2)  joint (15.2, 56.2)
//   crawler1..3 (legless: no shin; the thigh is a torn stump, guts below the pelvis)
//     head       46x42   pivot (20, 39)
//     torso      50x66   pivot (23, 60)  joint (27.6, 9)
//                          shoulder (25.4, 17.4)
//     pelvis     38x48   pivot (19, 6)  joint (19, 15.8)
//     upperarm   20x56   pivot (10, 10)  joint (10, 44)
//     forearm    26x64   pivot (12, 9.1)  joint (12.5, 46.7)
//     thigh      24x54   pivot (12, 12)  joint (12, 32)
//   person (the living civilian to rescue)
//     head       47x43   pivot (20.5, 40)
//     torso      46x70   pivot (23, 64)  joint (24, 9)
//                          shoulder (23, 17.4)
//     pelvis     40x36   pivot (20, 6)  joint (20, 19.4)
//     upperarm   20x54   pivot (10, 10)  joint (10, 42)
//     forearm    24x59   pivot (11, 9.1)  joint (11.5, 43.9)
//     thigh      24x70   pivot (12, 12)  joint (12, 56)
//     shin       46x71   pivot (11.8, 10.8)  joint (11.8, 56.8)
//   corpse1 (dead police officer, scenery)
//     head       47x43   pivot (20.5, 40)
//     torso      46x70   pivot (23, 64)  joint (24, 9)
//                          shoulder (23, 17.4)
//     pelvis     40x36   pivot (20, 6)  joint (20, 19.4)
//     upperarm   20x54   pivot (10, 10)  joint (10, 42)
//     forearm    24x59   pivot (11, 9.1)  joint (11.5, 43.9)
//     thigh      24x70   pivot (12, 12)  joint (12, 56)
//     shin       46x71   pivot (11.8, 10.8)  joint (11.8, 56.8)
//   corpse2 (dead woman in a dress, scenery)
//     head       46x42   pivot (20, 39)
//     torso      42x68   pivot (21, 62)  joint (22, 9)
//                          shoulder (21, 16.7)
//     pelvis     51x34   pivot (25.5, 6)  joint (25.5, 18.2)
//     upperarm   19x52   pivot (9.5, 9.2)  joint (9.5, 40.2)
//     forearm    23x56   pivot (10.5, 8.4)  joint (11, 41.8)
//     thigh      22x68   pivot (11, 11)  joint (11, 55)
//     shin       42x70   pivot (11, 10)  joint (11, 56)
//   Torn flesh shown on a hit part (inactive children of the part, same size and pivot):
//     KIND_PART_meat1, KIND_PART_meat2 for KIND in walker, runner, brute, crawler, person,
//     corpse1, corpse2 and every PART of that kind (the torso's meat1 shows ribs).
//
// Test dummy (DummyArt): dummy_head 40x44 pivot (20, 41); dummy_torso 58x76 pivot (29, 72),
//   neck at (29, 6), shoulder at (29, 16); dummy_upperarm 22x48 pivot (11, 8) joint (11, 36);
//   dummy_forearm 22x46 pivot (11, 8), mitten at (11, 37); dummy_stand 76x118 pivot (38, 4),
//   where the torso's pivot sits.
// Damage decals (DamageDecalArt), stamped into copies of the parts: damage_blood_1..4
//   (14, 18, 22, 28 square, colour laid over), damage_hole_1..3 (10, 13, 19 square, white keeps,
//   black clears), damage_cut_blood 56x28 and damage_cut_hole 20x20 for the edges of a cut.
// The damage lists that stamp them are assets/data/damages_KIND_PART.json (skin 1 the source,
//   skins 2 and 3 its skins, group PART): ids head_1, head_2, torso_1..3, pelvis_1,
//   upperarm_1, forearm_1, thigh_1 and shin_1.
#include "tools/artgen/RagdollArt.h"

#include <string>
#include <vector>

#include "tools/artgen/RagdollParts.h"

namespace dh::artgen {
namespace {

struct Kind {
    std::string name;
    Build build;
    std::vector<Look> skins;
    bool numbered;  // several skins: walker1, walker2, ...; one: the name alone is the prefix
};

constexpr Build walker{15, 17, 14, 52, 15, 24, 6.5f, 32, 30, 6.5f, 8.5f, 42, 44, 22, 5, false};
constexpr Build runner{13.5f, 13, 10, 54, 11.5f, 22, 4.8f, 36, 34, 6, 6.5f, 48, 50, 22, 7, false};
constexpr Build brute{16, 27, 25, 60, 22, 26, 10.5f, 36, 34, 10, 12, 42, 42, 30, 10, false};
constexpr Build crawler{14, 16, 12, 48, 13, 18, 6, 34, 32, 7, 8, 40, 0, 0, 4, true};
constexpr Build civilian{14.5f, 16, 13.5f, 52, 14, 24, 6, 32, 30, 6, 8, 44, 46, 22, 0, false};
constexpr Build slim{14, 14, 11.5f, 50, 13, 22, 5.2f, 31, 29, 5.5f, 7, 44, 46, 20, 0, false};

Rgba C(std::uint32_t hex) { return Rgba::Hex(hex); }

std::vector<Kind> Kinds() {
    return {
        {"walker",
         walker,
         {{Face::Walker, Top::Tie, Hair::Short, C(0x7b8766), C(0x4a5a68), C(0x3f3b38), C(0x1e1a18), C(0x2a241e), false,
           false, 11},
          {Face::Walker, Top::Sweater, Hair::Short, C(0x8a7f8c), C(0x6b5a36), C(0x2f3a4a), C(0x2a2320), C(0x6a665e),
           false, false, 12},
          {Face::Walker, Top::Shirt, Hair::Long, C(0x8e8a62), C(0x5c2a26), C(0x4d4632), C(0x231c18), C(0x3a2c20), false,
           false, 13}},
         true},
        {"runner",
         runner,
         {{Face::Runner, Top::Gown, Hair::Bald, C(0x9aa08a), C(0x66787e), C(0x66787e), C(0x000000), C(0x000000), true,
           true, 21},
          {Face::Runner, Top::TankTop, Hair::Long, C(0x8c9a7e), C(0x76766c), C(0x28323c), C(0x55524e), C(0x1c1814),
           true, false, 22},
          {Face::Runner, Top::TankTop, Hair::Short, C(0x9c8f9e), C(0x262624), C(0x3a4452), C(0x2a2422), C(0x4a3a2a),
           false, false, 23}},
         true},
        {"brute",
         brute,
         {{Face::Brute, Top::Apron, Hair::Bald, C(0x6f7a5e), C(0x3d3a36), C(0x2e2b28), C(0x1c1816), C(0x000000), false,
           false, 31},
          {Face::Brute, Top::Overalls, Hair::Cap, C(0x857a6a), C(0x5a3a2a), C(0x3e4a5c), C(0x2a2018), C(0x4a3020),
           false, false, 32},
          {Face::Brute, Top::Vest, Hair::Short, C(0x7a8470), C(0x5e4424), C(0x34404e), C(0x2a241e), C(0x1e1a16), false,
           false, 33}},
         true},
        {"crawler",
         crawler,
         {{Face::Crawler, Top::Shirt, Hair::Short, C(0x848e70), C(0x4e5648), C(0x3a3530), C(0x000000), C(0x2a2420),
           false, false, 41},
          {Face::Crawler, Top::Hoodie, Hair::Bald, C(0x8a8090), C(0x3a2f2c), C(0x2c3440), C(0x000000), C(0x000000),
           false, false, 42},
          {Face::Crawler, Top::Sweater, Hair::Long, C(0x90866a), C(0x4a5a5e), C(0x4a4236), C(0x000000), C(0x5a5248),
           false, false, 43}},
         true},
        {"person",
         civilian,
         {{Face::Living, Top::Jacket, Hair::Short, C(0xb58f72), C(0x3e5a6e), C(0x2f3848), C(0x4e4a46), C(0x3a2a1c),
           false, false, 51}},
         false},
        {"corpse1",
         civilian,
         {{Face::Dead, Top::Uniform, Hair::Short, C(0xa4a396), C(0x263246), C(0x1e2430), C(0x141212), C(0x1e1a16),
           false, false, 61}},
         false},
        {"corpse2",
         slim,
         {{Face::Dead, Top::Dress, Hair::Long, C(0xb0a396), C(0x5a2e3a), C(0x5a2e3a), C(0x241a18), C(0x3a2a1e), true,
           false, 62}},
         false},
    };
}

// Where a part shows its wounds: a point along it from its pivot to its joint.
Vec Along(const BodyPart& part, float t, float sideways) {
    return part.pivot + (part.joint - part.pivot) * t + Vec{sideways, 0};
}

void WriteMeat(SpriteWriter& out, const std::string& name, const BodyPart& part, Vec first, Vec second, float radius,
               std::uint32_t seed, bool ribs) {
    out.WriteWithPivotPixel(name + "_meat1", MeatOverlay(part.image, first, radius, seed, ribs), part.pivot);
    out.WriteWithPivotPixel(name + "_meat2", MeatOverlay(part.image, second, radius * 0.8f, seed + 1, false),
                            part.pivot);
}

void WriteKind(SpriteWriter& out, const Kind& kind) {
    for (std::size_t s = 0; s < kind.skins.size(); ++s) {
        const RagdollParts parts = RagdollParts::Draw(kind.build, kind.skins[s]);
        const std::string prefix = kind.numbered ? kind.name + std::to_string(s + 1) : kind.name;
        out.WriteWithPivotPixel(prefix + "_head", parts.head.image, parts.head.pivot);
        out.WriteWithPivotPixel(prefix + "_torso", parts.torso.image, parts.torso.pivot);
        out.WriteWithPivotPixel(prefix + "_pelvis", parts.pelvis.image, parts.pelvis.pivot);
        out.WriteWithPivotPixel(prefix + "_upperarm", parts.upperArm.image, parts.upperArm.pivot);
        out.WriteWithPivotPixel(prefix + "_forearm", parts.forearm.image, parts.forearm.pivot);
        out.WriteWithPivotPixel(prefix + "_thigh", parts.thigh.image, parts.thigh.pivot);
        if (parts.shin) out.WriteWithPivotPixel(prefix + "_shin", parts.shin->image, parts.shin->pivot);
        if (s != 0) continue;
        // One set of overlays per kind: its skins share every layout.
        const Build& b = kind.build;
        const std::uint32_t seed = kind.skins[0].seed * 100;
        const BodyPart& head = parts.head;
        const Vec skull{head.pivot.x + 1.0f, b.skull * 1.1f + 4.0f};
        WriteMeat(out, kind.name + "_head", head, skull + Vec{-b.skull * 0.3f, -b.skull * 0.4f},
                  skull + Vec{b.skull * 0.2f, b.skull * 0.45f}, b.skull * 0.38f, seed + 1, false);
        WriteMeat(out, kind.name + "_torso", parts.torso, Along(parts.torso, 0.55f, b.chest * 0.25f),
                  Along(parts.torso, 0.25f, -b.waist * 0.3f), b.chest * 0.42f, seed + 3, true);
        WriteMeat(out, kind.name + "_pelvis", parts.pelvis, Along(parts.pelvis, 0.6f, b.hips * 0.2f),
                  Along(parts.pelvis, 0.9f, -b.hips * 0.35f), b.hips * 0.4f, seed + 5, false);
        WriteMeat(out, kind.name + "_upperarm", parts.upperArm, Along(parts.upperArm, 0.4f, 0),
                  Along(parts.upperArm, 0.75f, 0.5f), b.arm * 0.7f, seed + 7, false);
        WriteMeat(out, kind.name + "_forearm", parts.forearm, Along(parts.forearm, 0.35f, 0),
                  Along(parts.forearm, 0.6f, 0.5f), b.arm * 0.62f, seed + 9, false);
        WriteMeat(out, kind.name + "_thigh", parts.thigh, Along(parts.thigh, 0.35f, 0), Along(parts.thigh, 0.7f, 0.5f),
                  b.leg * 0.7f, seed + 11, b.legless);
        if (parts.shin)
            WriteMeat(out, kind.name + "_shin", *parts.shin, Along(*parts.shin, 0.35f, 0),
                      Along(*parts.shin, 0.65f, 0.5f), b.leg * 0.6f, seed + 13, false);
    }
}

}  // namespace

void DrawRagdollArt(SpriteWriter& out) {
    for (const Kind& kind : Kinds()) WriteKind(out, kind);
}

}  // namespace dh::artgen
