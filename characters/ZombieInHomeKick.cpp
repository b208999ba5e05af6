/*
 * Offers the kick to living zombies through their behaviours, which decide whether it lands, and
 * hands the hits left over to the dummies. Kept corpses near the player that still lean upright
 * are then pushed at one part, and onHit reports what was struck.
 */
#include <cmath>

#include "characters/TestDummy.h"
#include "characters/ZombieInHome.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

// The player's kick: living zombies in an attack first, then any, then the dummies, then
// the corpses kept.

namespace dh {

bool ZombieInHome::PlayerStrike(const Transform& player, int numHits, const PlayerStrikeListener& onHit) {
    for (const char* tag : {"attack", ""}) {
        for (const Ref<ZombieInHome>& entry : entities()) {
            if (numHits <= 0) break;
            ZombieInHome* z = entry.Get();
            if (!z || !z->entityBehaviour || !z->entityBehaviour->OnPlayerStrike(tag)) continue;
            if (onHit) onHit();
            --numHits;
        }
    }
    // Taken before the dummies and corpses, so the result tells only whether the living zombies
    // used up the hits.
    const bool allUsed = numHits <= 0;
    // Kicks knock practice dummies down too, with what is left of the kick.
    if (numHits > 0 && TestDummy::PlayerStrike(player, numHits) && onHit) onHit();

    int k = numHits;
    const Vector2 at = player.Position().XY();
    for (const Ref<ZombieInHome>& entry : ragdolls()) {
        ZombieInHome* corpse = entry.Get();
        if (!corpse) break;
        const Transform* torso = corpse->body.Get();
        if (!torso || std::fabs(torso->Position().x - at.x) > distStrikePlayer) continue;
        Rigidbody2D* bodyMax = nullptr;
        for (const Ref<Rigidbody2D>& part : corpse->rigidbodies) {
            Rigidbody2D* rb = part.Get();
            // Keeps the heaviest simulated part; of equal masses the first stays, so 2, 5, 5 picks
            // the second.
            if (rb && rb->IsSimulated() && (!bodyMax || rb->Mass() > bodyMax->Mass())) bodyMax = rb;
        }
        if (!bodyMax || !Upright(bodyMax->GetTransform(), 45.0f)) continue;
        if (std::fabs(bodyMax->WorldCenterOfMass().x - at.x) > distStrikePlayer) continue;
        // Restarts the rest check at five seconds, so a check already due cannot bake the corpse
        // just as it is pushed.
        corpse->DisableRagdollPhysic(5.0f);
        bodyMax->AddForce({5.0f, 3.0f}, ForceMode2D::Impulse);
        --k;
        if (onHit) onHit();
        if (k < 0) break;
    }
    return allUsed;
}

}  // namespace dh
