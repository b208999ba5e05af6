/*
 * Builds the key legend once at the start, then polls the number keys on every update, reading the
 * on-stage player's weapon list both times. A slot's key is its index plus one, so the two loops
 * must count alike.
 */
#include "player/WeaponRange.h"

#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "weapons/WeaponHands.h"

namespace dh {

namespace {

constexpr int maxKeys = 9;

}  // namespace

void WeaponRange::Reflect(TypeBuilder<WeaponRange>& t) { t.Field("legend", &WeaponRange::legend); }

void WeaponRange::Start() {
    const Player* player = Player::onStage.Get();
    if (!player || !legend) return;
    std::string lines;
    // An empty slot is skipped but keeps its number: with slot 1 empty, slots 0 and 2 are listed
    // as 1 and 3, as Update() expects.
    for (int i = 0; i < static_cast<int>(player->weapons.size()) && i < maxKeys; ++i)
        if (const WeaponHands* weapon = player->weapons[i].Get())
            lines += std::to_string(i + 1) + "  " + weapon->ID + "\n";
    legend->text = lines;
}

void WeaponRange::Update() {
    Player* player = Player::onStage.Get();
    if (!player || player->isDead) return;
    for (int i = 0; i < static_cast<int>(player->weapons.size()) && i < maxKeys; ++i) {
        if (!Input::GetKeyDown(std::to_string(i + 1))) continue;
        if (const WeaponHands* weapon = player->weapons[i].Get()) player->SelectWeapon(weapon->ID, std::string());
    }
}

}  // namespace dh
