#pragma once

#include "tools/artgen/SpriteWriter.h"

namespace dh::artgen {

// Flip-book frames of the pooled particles: blood drops and sprays with the splats they
// leave, blood mist and smoke puffs.
void DrawParticleArt(SpriteWriter& out);

}  // namespace dh::artgen
