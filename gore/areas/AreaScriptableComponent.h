#pragma once

#include "platform/core/DataAsset.h"

namespace dh {

class AreaDamage;

// A shared action that any number of areas may list in `listScriptable`; it keeps no
// state of one body.
class AreaScriptableComponent : public DataAsset {
public:
    virtual void OnStartArea(AreaDamage& startingArea);
    virtual void OnActivation(AreaDamage& firingArea);
};

}  // namespace dh
