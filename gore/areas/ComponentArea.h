#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class AreaDamage;

// Base of everything a damage area runs when it fires. An area lists its components in
// `listComps`; it calls OnStartArea once when it starts and Activation each time it fires.
class ComponentArea : public Behaviour {
public:
    static void Reflect(TypeBuilder<ComponentArea>& t);

    // An area on the object whose areas this component serves (for authoring).
    Ref<AreaDamage> area;
    std::string eventArea;
    std::vector<std::string> listEvents;

    virtual void OnStartArea(AreaDamage& startingArea);
    virtual void Activation(AreaDamage& firingArea);

    // The first area on the object of `area` that lists this component, or null.
    AreaDamage* GetConnectedArea() const;
};

}  // namespace dh
