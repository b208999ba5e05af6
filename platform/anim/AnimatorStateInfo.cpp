/*
 * Compares names and tags by hash; a state answers to "Run" and to "Base Layer.Run" alike.
 */
#include "platform/anim/AnimatorStateInfo.h"

#include "platform/anim/Animator.h"

namespace dh {

bool AnimatorStateInfo::IsName(const std::string& name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const { return Animator::StringToHash(tag) == tagHash; }

}  // namespace dh
