#pragma once

#include "gore/areas/EventComponentArea.h"

namespace dh {

// Which object RemoveBody removes.
enum class ObjectDestroy { Area = 0, Current = 1 };

// Removes the object of the area that fired, or its own object.
class RemoveBody : public EventComponentArea<RemoveBody> {
public:
    static void Reflect(TypeBuilder<RemoveBody>& t);

    ObjectDestroy objectDestroy = ObjectDestroy::Area;

    void Activation(AreaDamage& firingArea) override;
};

}  // namespace dh
