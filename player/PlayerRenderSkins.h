#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"

namespace dh {

// The looks of one body part: `sprites` holds its variant for each skin.
struct PlayerRenderSkins {
    Ref<Sprite> sprite;
    std::vector<Ref<Sprite>> sprites;

    static void Reflect(RecordFields<PlayerRenderSkins>& f) {
        f.Field("sprite", &PlayerRenderSkins::sprite).Field("sprites", &PlayerRenderSkins::sprites);
    }
};

}  // namespace dh
