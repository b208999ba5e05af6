/*
 * Numbers each new ray from a shared counter and turns its angle in radians into a unit direction
 * vector.
 */
#include "characters/ShotBullet.h"

#include <cmath>

namespace dh {

std::int32_t ShotBullet::numCreatedBullets = hitCounterStart;

ShotBullet::ShotBullet(std::int32_t maxHits_, Vector2 rayPosition_, float angle_)
    : id(++numCreatedBullets),
      angle(angle_),
      rayPosition(rayPosition_),
      rayDirection(std::cos(angle_), std::sin(angle_)),
      maxHits(maxHits_) {}

}  // namespace dh
