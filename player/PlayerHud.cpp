/*
 * Shows the ammo state of the weapon in hand and, at the start of a room, a timed notice about
 * health carried in. Both run from the late update, which does nothing until a player is set. The
 * first update that finds him decides on the notice, and later ones count it down. The ammo label
 * is rebuilt every time but written only when its text differs.
 */
#include "player/PlayerHud.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "run/GameLanguage.h"
#include "weapons/WeaponHands.h"

namespace dh {

void PlayerHud::Reflect(TypeBuilder<PlayerHud>& t) {
    t.Field("player", &PlayerHud::player)
        .Field("ammo", &PlayerHud::ammo)
        .Field("carriedHealth", &PlayerHud::carriedHealth)
        .Field("noticeSeconds", &PlayerHud::noticeSeconds, Within<float>{0.0f, 60.0f});
}

std::string PlayerHud::AmmoLine(const WeaponHands& weapon) {
    if (weapon.magazineMax <= 0) return "";  // a blade
    if (weapon.stateReload) return GameLanguage::Pick("Перезарядка...", "Reloading...");
    // Reloads never run dry, so the reserve has no end.
    std::string line = GameLanguage::Pick("Магазин ", "Magazine ") + std::to_string(weapon.Magazine()) + " / " +
                       std::to_string(weapon.magazineMax) + GameLanguage::Pick("   запас ∞", "   reserve ∞");
    // An empty magazine of eight reads "Magazine 0 / 8   reserve ∞   — reload"; during a reload
    // the earlier return replaces the whole line.
    if (weapon.Magazine() == 0) line += GameLanguage::Pick("   — перезарядите", "   — reload");
    return line;
}

std::string PlayerHud::CarriedLine(int health, int full) {
    return GameLanguage::Pick("Здоровье из прошлой комнаты: ", "Health carried from the last room: ") +
           std::to_string(health) + GameLanguage::Pick(" из ", " of ") + std::to_string(full);
}

void PlayerHud::Start() {
    if (Text* notice = carriedHealth.Get()) notice->GetGameObject().SetActive(false);
}

void PlayerHud::StartNotice(const Player& onStage) {
    Text* notice = carriedHealth.Get();
    // A fresh player starts at full health; less on his first frame came with him.
    if (!notice || onStage.health >= onStage.StartHealth() || noticeSeconds <= 0.0f) return;
    // With 4 health out of 6 the notice ends in "4 of 6". A zero duration has to return above,
    // because the countdown skips a notice with no time left and would never hide it.
    notice->text = CarriedLine(onStage.health, onStage.StartHealth());
    notice->GetGameObject().SetActive(true);
    noticeLeft = noticeSeconds;
}

void PlayerHud::LateUpdate() {
    const Player* onStage = player.Get();
    if (!onStage) return;
    if (!roomStarted) {
        // Set once, so a wound taken later in the room can't raise the notice.
        roomStarted = true;
        StartNotice(*onStage);
    } else if (noticeLeft > 0.0f) {
        noticeLeft -= Time::deltaTime;
        if (noticeLeft <= 0.0f)
            if (Text* notice = carriedHealth.Get()) notice->GetGameObject().SetActive(false);
    }
    if (Text* line = ammo.Get()) {
        const WeaponHands* weapon = onStage->CurrentWeapon();
        std::string shown = weapon ? AmmoLine(*weapon) : "";
        if (line->text != shown) line->text = std::move(shown);
    }
}

}  // namespace dh
