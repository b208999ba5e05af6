#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"

namespace dh {

// A kind of mine the level's control can place: its stock id (the store screen's id), the
// template of the placed mine and the control's icon for it.
struct MineKind {
    std::string id;
    Ref<GameObject> mine;
    Ref<Sprite> icon;

    static void Reflect(RecordFields<MineKind>& r);
};

}  // namespace dh
