#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"

namespace dh {

// A named flip-book sequence; the empty record stands for none.
struct AnimationSprite {
    std::string name;
    std::vector<Ref<Sprite>> frames;

    int FrameCount() const { return static_cast<int>(frames.size()); }

    static void Reflect(RecordFields<AnimationSprite>& f);
};

}  // namespace dh
