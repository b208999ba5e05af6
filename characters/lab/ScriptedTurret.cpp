/*
 * Fires a cartridge at zombies on a fixed beat, spreading the shots over bodies and body parts.
 * Start primes the timer and the cartridge. When a shot is due, Update has Aim pick a part and
 * store the angle and distance that the shot then uses, while nextZombie and nextPart carry the
 * rotation from shot to shot.
 */
#include "characters/lab/ScriptedTurret.h"

#include <cmath>

#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

void ScriptedTurret::Reflect(TypeBuilder<ScriptedTurret>& t) {
    t.Field("cartridge", &ScriptedTurret::cartridge)
        .Field("period", &ScriptedTurret::period)
        .Field("range", &ScriptedTurret::range)
        .Field("firstShot", &ScriptedTurret::firstShot)
        .Field("aimParts", &ScriptedTurret::aimParts)
        .Field("shootCorpses", &ScriptedTurret::shootCorpses)
        .Field("shotsPerTarget", &ScriptedTurret::shotsPerTarget);
}

Vector2 ScriptedTurret::GetPositionBolt() const { return GetTransform().Position().XY(); }

AudioSource* ScriptedTurret::WeaponAudioSource() const { return GetComponent<AudioSource>(); }

void ScriptedTurret::Start() {
    timer = firstShot;
    if (WeaponCartridge* c = cartridge.Get()) {
        c->AwakeWeapon(*this);
        c->StartWeapon(*this);
    }
}

// Tries each entry once from nextZombie, wrapping round; the modulo also keeps the cursor valid
// after the list shrinks. The cursors change only when a part is found.
bool ScriptedTurret::Aim() {
    const std::vector<Ref<ZombieInHome>>& zombies = ZombieInHome::entities();
    const Vector2 from = GetPositionBolt();
    for (std::size_t tried = 0; tried < zombies.size(); ++tried) {
        const ZombieInHome* z = zombies[(nextZombie + tried) % zombies.size()].Get();
        if (!z || z->IsBaked() || (z->isDead && !shootCorpses) || z->spritesRigidbodies.empty()) continue;
        const std::size_t count = z->spritesRigidbodies.size();
        std::size_t index = aimParts.empty() ? nextPart % count
                                             : static_cast<std::size_t>(aimParts[nextPart % aimParts.size()]) % count;
        const SpriteRenderer* part = z->spritesRigidbodies[index].Get();
        if (!part) continue;
        const Vector2 to = part->GetTransform().Position().XY();
        if (std::fabs(to.x - from.x) > range) continue;
        const Vector2 d = to - from;
        angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        distance = d.Length();
        ++nextPart;
        // nextPart is already advanced here: with shotsPerTarget 3, the first two shots stay on
        // the body and the third moves on.
        const bool moveOn = shotsPerTarget <= 1 || nextPart % static_cast<std::size_t>(shotsPerTarget) == 0;
        nextZombie = (nextZombie + tried + (moveOn ? 1 : 0)) % zombies.size();
        return true;
    }
    return false;
}

void ScriptedTurret::Update() {
    timer -= Time::deltaTime;
    if (timer > 0.0f) return;
    // Adding the period keeps the overshoot: at 0.5, a timer of -0.02 restarts at 0.48. The beat
    // is spent even when nothing is in range.
    timer += period;
    WeaponCartridge* c = cartridge.Get();
    if (!c || !Aim()) return;
    GetTransform().SetRotation(angle);
    c->ShotBullet(c->sourceBullets, *this, distance);
    ++shots;
}

}  // namespace dh
