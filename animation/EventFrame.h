#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"

namespace dh {

// Callbacks run whenever a sprite animator shows `frame`.
struct EventFrame {
    Ref<Sprite> frame;
    Callback show;

    static void Reflect(RecordFields<EventFrame>& f);
};

}  // namespace dh
