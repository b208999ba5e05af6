#pragma once

#include <vector>

#include "animation/AnimatorSprite.h"
#include "animation/EventFrame.h"

namespace dh {

// A sprite animator that runs the callbacks bound to a sprite every time a frame showing
// that sprite is set, also when the frame did not change.
class AnimatorSpriteEvents : public AnimatorSprite {
public:
    std::vector<EventFrame> events;

    void SetFrame(int frame) override;

    static void Reflect(TypeBuilder<AnimatorSpriteEvents>& t);
};

}  // namespace dh
