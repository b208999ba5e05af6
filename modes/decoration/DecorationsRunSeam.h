#pragma once

#include "run/RunSeams.h"

namespace dh {

// Hands the game run's corridor changes and game over to the room decorations.
class DecorationsRunSeam final : public IRunDecorations {
public:
    void ResetRoomInfo() override;
    void ResetBackgroundSkin() override;
    int BackgroundCorridor() const override;
    void SetBackgroundCorridor(int corridor) override;
};

}  // namespace dh
