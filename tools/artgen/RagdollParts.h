#pragma once

#include <cstdint>
#include <optional>

#include "tools/artgen/BodyParts.h"

namespace dh::artgen {

// The proportions of a body kind in pixels, 100 to the world unit.
struct Build {
    float skull;                // half-height of the skull
    float chest, waist, torso;  // half-widths at the shoulders and at the waist, length
    float hips, pelvis;         // half-width and length of the pelvis
    float arm, upperArm, forearm, hand;
    float leg, thigh, shin, foot;
    float hunch;   // how far the shoulders lean forward
    bool legless;  // thighs end in torn stumps and there are no shins
};

// Who wears the face: each undead kind has its own, the living and the dead theirs.
enum class Face { Walker, Runner, Brute, Crawler, Living, Dead };
enum class Top { Shirt, Tie, Sweater, TankTop, Gown, Apron, Overalls, Vest, Hoodie, Jacket, Uniform, Dress };
enum class Hair { Bald, Short, Long, Cap };

// One skin of a kind: what the body wears. Skins of one kind share every picture's layout.
struct Look {
    Face face;
    Top top;
    Hair hair;
    Rgba flesh, shirt, trousers, shoes, hairColour;
    bool bareLegs = false;  // shorts, gown or skirt: flesh below the hem
    bool barefoot = false;
    std::uint32_t seed = 1;
};

// The pieces of a side-view ragdoll, each hanging straight down with the body facing right.
// Torso: pivot at the waist, `joint` at the neck. Pelvis: pivot at the waist, `joint` at the
// hips. Head: pivot and joint at the base of the neck. Limbs: pivot at the upper joint,
// `joint` at the lower one (wrist, knee, ankle).
struct RagdollParts {
    BodyPart head, torso, pelvis, upperArm, forearm, thigh;
    std::optional<BodyPart> shin;  // none for the legless
    Vec shoulder;                  // on the torso, where both arms hang

    static RagdollParts Draw(const Build& build, const Look& look);
};

// Torn flesh for a part, the size of its picture and clipped to its silhouette, so it can be
// laid over the part at the same pivot and shown when the part is hit.
Bitmap MeatOverlay(const Bitmap& part, Vec at, float radius, std::uint32_t seed, bool bone);

}  // namespace dh::artgen
