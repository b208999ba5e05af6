#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class AreaDamage;

// A probe for body authoring: logs every firing of the areas it watches and follows the
// centre of `objectAreas`.
class ComponentAreaTest : public Behaviour {
public:
    static void Reflect(TypeBuilder<ComponentAreaTest>& t);

    Ref<AreaDamage> objectAreas;
    Vector2 position{};
    std::string areaNameOrGroup;

    void OnAreaActivation(AreaDamage& area);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<AreaDamage*> listAreas;  // scratch while registering
};

}  // namespace dh
