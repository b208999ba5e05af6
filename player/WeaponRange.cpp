/*
 * Each frame turns number keys into weapon choices and recolours the board or, while the player is
 * dead, only counts towards the death screen. Keys, weapons and rows meet by index alone, so the
 * rows must keep the order of the weapons. Marking reads the player's current weapon, not the key
 * pressed.
 */
#include "player/WeaponRange.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "player/Player.h"
#include "weapons/WeaponHands.h"

namespace dh {

namespace {

constexpr int maxKeys = 9;

}  // namespace

void WeaponRange::Reflect(TypeBuilder<WeaponRange>& t) {
    t.Field("rows", &WeaponRange::rows)
        .Field("rowHeld", &WeaponRange::rowHeld)
        .Field("rowIdle", &WeaponRange::rowIdle)
        .Field("deathScreen", &WeaponRange::deathScreen)
        .Field("deathScreenDelay", &WeaponRange::deathScreenDelay, Within<float>{0.0f, 60.0f});
}

void WeaponRange::Update() {
    Player* player = Player::OnStage().Get();
    if (!player) return;
    if (player->isDead) {
        deadFor += Time::deltaTime;
        if (GameObject* screen = deathScreen.Get(); screen && deadFor >= deathScreenDelay && !screen->ActiveSelf())
            screen->SetActive(true);
        return;
    }
    // Key 1 takes weapons[0] and key 9 takes weapons[8]; a tenth weapon has no key.
    for (int i = 0; i < static_cast<int>(player->weapons.size()) && i < maxKeys; ++i) {
        if (!Input::GetKeyDown(std::to_string(i + 1))) continue;
        if (const WeaponHands* weapon = player->weapons[i].Get()) player->SelectWeapon(weapon->ID, std::string());
    }
    MarkHeld(*player);
}

void WeaponRange::MarkHeld(const Player& player) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Image* row = rows[i].Get();
        if (!row) continue;
        // The null test matters when nothing is in hand: an empty slot would otherwise equal a
        // null current weapon and be marked.
        const bool held = i < player.weapons.size() && player.weapons[i] &&
                          player.weapons[i].Get() == player.CurrentWeapon();
        row->color = held ? rowHeld : rowIdle;
    }
}

}  // namespace dh
