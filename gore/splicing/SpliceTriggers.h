#pragma once

#include <vector>

#include "gore/areas/EventComponentArea.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace dh {

// Removes the colliders of a body part that lie above a line of the part, when the part
// has lost its upper piece.
class SpliceTriggers : public EventComponentArea<SpliceTriggers> {
public:
    static void Reflect(TypeBuilder<SpliceTriggers>& t);

    Ref<Collider2D> body;
    float lineSplice = 0.0f;

    void Activation(AreaDamage& firingArea) override;

private:
    std::vector<Collider2D*> colliders2D;
};

}  // namespace dh
