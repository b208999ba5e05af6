#pragma once

#include "tools/artgen/Bitmap.h"

namespace dh::artgen {

// The colours of one body: a zombie kind's skin or the player's.
struct Skin {
    Rgba flesh;
    Rgba shirt;
    Rgba trousers;
    Rgba shoes;
    bool undead = true;
    std::uint32_t seed = 1;
};

// One limb or piece drawn hanging straight down (the body faces right), with the pixel it
// turns about and the pixel its child hangs from.
struct BodyPart {
    Bitmap image{1, 1};
    Vec pivot;
    Vec joint;
};

// The six pieces of a side-view body, each about one world unit per 100 pixels.
struct BodyParts {
    BodyPart head, torso, upperArm, forearm, thigh, shin;
    Vec shoulder;  // where the arms hang from on the torso

    static BodyParts Draw(const Skin& skin);
};

// Angles in degrees, counter-clockwise as seen; 0 hangs straight down (the torso stands up).
// Each angle is relative to the parent piece.
struct Pose {
    float torso = 0, head = 0;
    float frontUpperArm = 0, frontForearm = 0, backUpperArm = 0, backForearm = 0;
    float frontThigh = 0, frontShin = 0, backThigh = 0, backShin = 0;
    float hipDrop = 0;  // pixels the hips sink, for the bob of a step
    bool arms = true;
};

// A posed body in one picture, and where its near hand ended up (to put a weapon in it).
struct PosedBody {
    Bitmap image{1, 1};
    Vec frontHand;
    float frontArmAngle = 0;
};

// The body posed in a `width` x `height` picture, the soles near the bottom centre; the
// far limbs are drawn darker behind it.
PosedBody Compose(const BodyParts& parts, const Pose& pose, int width, int height);

}  // namespace dh::artgen
