#include "player/RunPlayer.h"

#include <algorithm>

#include "player/Player.h"
#include "player/PlayerSkinSwitcher.h"

namespace dh {

int RunPlayer::CurrentHealth() const { return Player::currentHealth; }
// A negative value from a damaged save means full health, as 0 does.
void RunPlayer::SetCurrentHealth(int health) { Player::currentHealth = std::max(0, health); }
int RunPlayer::Skin() const { return PlayerSkinSwitcher::current; }
void RunPlayer::SetSkin(int skin) { PlayerSkinSwitcher::current = skin; }
void RunPlayer::SwitchSkin() { PlayerSkinSwitcher::SwitchSkin(); }
void RunPlayer::ResetWeapon() { Player::ResetWeapon(); }

}  // namespace dh
