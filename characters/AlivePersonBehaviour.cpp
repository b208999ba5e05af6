/*
 * Walks a living, unsaved civilian while a player target exists, then removes the body and reports
 * the outcome, rescue or death, to the rescue mode if one is registered.
 */
#include "characters/AlivePersonBehaviour.h"

#include "characters/ZombieInHome.h"
#include "characters/ZombieTargets.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace dh {

void AlivePersonBehaviour::OnUpdate() {
    if (zombie->isDead || saved || !ZombieTargets::player) return;
    RefreshState();
    Walk(-12.0f, -5.0f, 0.0f);
    const Vector3 at = ZombieTargets::player->TargetTransform().Position() - zombie->GetTransform().Position();
    distPlayer = {at.x, at.y};
    if (distPlayer.x <= 4.0f) return;
    // Set before the body goes, so a further update returns early and cannot report the same
    // rescue twice.
    saved = true;
    dh::Destroy(&zombie->GetGameObject());
    if (IPeopleRescue* rescue = ZombieTargets::rescue.Get()) rescue->OnSavedPerson();
}

void AlivePersonBehaviour::OnDeath() {
    if (IPeopleRescue* rescue = ZombieTargets::rescue.Get()) rescue->OnDeathPeople(*zombie);
}

}  // namespace dh
