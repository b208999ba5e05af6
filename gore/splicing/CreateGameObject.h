#pragma once

#include <vector>

#include "gore/areas/EventComponentArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace dh {

// Drops a copy of `obj` at the hit point each time its area fires, reusing a ring of
// `max` copies.
class CreateGameObject : public EventComponentArea<CreateGameObject> {
public:
    static void Reflect(TypeBuilder<CreateGameObject>& t);

    Ref<GameObject> obj;
    int max = 5;
    std::vector<Ref<GameObject>> list;
    int current = 0;

    void OnStartArea(AreaDamage& startingArea) override;
    void Activation(AreaDamage& firingArea) override;
};

}  // namespace dh
