#pragma once

#include "gore/areas/AreaDamageEvent.h"
#include "gore/areas/EventComponentArea.h"

namespace dh {

// Runs calls bound in the scene when its area fires (switch other areas off, play
// something, ...); with `oneArea` only the first time.
class EventActivationArea : public EventComponentArea<EventActivationArea> {
public:
    static void Reflect(TypeBuilder<EventActivationArea>& t);

    bool oneArea = false;
    AreaDamageEvent activation;

    void Activation(AreaDamage& firingArea) override;
};

}  // namespace dh
