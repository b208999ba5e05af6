#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"

namespace dh {

// A sprite swap made when a body is dressed: renderers showing `replace` get one of
// `sprites`, and are painted white with `resetColor`.
struct RandomSpriteName {
    Ref<Sprite> replace;
    bool resetColor = false;
    std::vector<Ref<Sprite>> sprites;

    static void Reflect(RecordFields<RandomSpriteName>& f);
};

}  // namespace dh
