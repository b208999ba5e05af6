#pragma once

#include "platform/core/Behaviour.h"

namespace KorvelGame {

// Marks a reward icon: its object is shown only when reward icons are enabled.
class VideoIcon : public dh::Behaviour {
protected:
    void Awake() override;
};

}  // namespace KorvelGame
