#pragma once

#include <cstdint>

#include "tools/artgen/Bitmap.h"
#include "tools/artgen/ValueNoise.h"

// Surface treatments shared by everything drawn as flesh, cloth or gore.
namespace dh::artgen {

// Cloth and skin get a little noise so they do not look like flat vector art.
Paint Mottled(Rgba base, const ValueNoise& noise, float scale, float amount);
// Light from the upper left, shadow towards the lower right.
void Light(Bitmap& b);
// An open wound inside what is already painted: a dark halo, wet red, a deep middle.
void Wound(Bitmap& b, Vec at, Vec radii, const ValueNoise& noise);
// A ragged disc: the radius wobbles with the angle, `lobes` bumps around it.
Shape Ragged(Vec centre, float radius, float wobble, std::uint32_t seed, int lobes);

}  // namespace dh::artgen
