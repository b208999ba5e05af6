/*
 * Both hooks default to doing nothing, so actions override only what they need.
 */
#include "gore/areas/AreaScriptableComponent.h"

namespace dh {

void AreaScriptableComponent::OnStartArea(AreaDamage&) {}

void AreaScriptableComponent::OnActivation(AreaDamage&) {}

}  // namespace dh
