#include <algorithm>

#include "characters/HitBullet.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "characters/ZombieTargets.h"

// What a flesh contact earns the player.

namespace dh {

void ZombieInHome::ScoreContact(const Collider2D& contact, const HitBullet& hitBullet) {
    // Crawling on broken legs, the legs no longer score.
    if (modeMove == ModeMove::StandBreakLeg &&
        std::any_of(triggersBreakLegs.begin(), triggersBreakLegs.end(),
                    [&contact](const Ref<Collider2D>& c) { return c.Get() == &contact; }))
        return;
    IZombieTarget* player = ZombieTargets::player.Get();
    if (!player) return;
    const WeaponCartridge* cartridge = hitBullet.cartridge.Get();
    const float scaleBullet = cartridge ? cartridge->GetScaleScoresBullet() : 1.0f;
    // A spent budget ends the score, never the money.
    maxScores = player->AddScoresHits(contact.GetGameObject(), scaleBullet, maxScores, IsDeadFrame() ? 0.5f : 1.0f);
}

}  // namespace dh
