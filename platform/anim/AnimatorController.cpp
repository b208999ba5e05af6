#include "platform/anim/AnimatorController.h"

#include "platform/anim/Animator.h"

namespace dh {

int AnimatorController::FindState(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (states[i].name == name) return i;
    return -1;
}

int AnimatorController::FindStateByHash(int hash) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (Animator::StringToHash(states[i].name) == hash) return i;
    return -1;
}

}  // namespace dh
