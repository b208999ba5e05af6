/*
 * Forwards the run's calls to the static state of SpriteRoomInfo and BackgroundRandom, holding
 * nothing itself, so they work without any decoration in the scene.
 */
#include "modes/decoration/DecorationsRunSeam.h"

#include "modes/decoration/BackgroundRandom.h"
#include "modes/decoration/SpriteRoomInfo.h"

namespace dh {

void DecorationsRunSeam::ResetRoomInfo() { SpriteRoomInfo::Reset(); }

void DecorationsRunSeam::ResetBackgroundSkin() { BackgroundRandom::ResetSkin(); }

int DecorationsRunSeam::BackgroundCorridor() const { return BackgroundRandom::corridor; }

void DecorationsRunSeam::SetBackgroundCorridor(int corridor) { BackgroundRandom::corridor = corridor; }

}  // namespace dh
