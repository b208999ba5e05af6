/*
 * Looks up the player on stage anew at each call, so no reference is kept here when scenes change.
 */
#include "player/StagePlayer.h"

#include "player/Player.h"

namespace dh {

bool StagePlayer::OnStage() const { return Player::onStage.Get() != nullptr; }

bool StagePlayer::IsDead() const {
    const Player* player = Player::onStage.Get();
    // False also when nobody is on stage; OnStage tells that case from a living player.
    return player && player->isDead;
}

void StagePlayer::SetDeathListener(std::function<void()> listener) { Player::listenersDeath = std::move(listener); }

void StagePlayer::Die() {
    if (Player* player = Player::onStage.Get()) player->Death();
}

float StagePlayer::Scores() const {
    const Player* player = Player::onStage.Get();
    return player ? player->scores() : 0.0f;
}

float StagePlayer::MoneyHits() const {
    const Player* player = Player::onStage.Get();
    return player ? player->moneyHits() : 0.0f;
}

}  // namespace dh
