#pragma once

#include <vector>

#include "gore/sprites/IScreenLoadingGame.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace dh {

// The loading steps among `objects`: shared assets that are steps, or the step component
// on the object of a listed component; anything else is skipped.
std::vector<IScreenLoadingGame*> LoadingSteps(const std::vector<Ref<Object>>& objects);

}  // namespace dh
