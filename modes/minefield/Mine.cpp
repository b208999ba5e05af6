/*
 * Runs a mine as a chain of phases advanced in FixedUpdate: Flying, Arming, Armed, an optional
 * Jumping, and Exploded. The timer restarts at each change, so each phase measures its own time.
 * Toss enters the chain at Flying; a mine that is not tossed begins at Arming where it stands.
 * Start readies the cartridge that Explode later fires, with the mine itself as the weapon that
 * gives position and angle.
 */
#include "modes/minefield/Mine.h"

#include <cmath>

#include "characters/AlivePerson.h"
#include "characters/WeaponCartridge.h"
#include "characters/ZombieInHome.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/ExplosionStage.h"

namespace dh {

namespace {

// Zombies walk on the mine's floor; their node may sit a little above or below it.
constexpr float mineReachUp = 2.0f;
// The armed light is lit for the first 0.12 s of each second: at 3.05 s it is on, at 3.5 s off.
constexpr float armedBlinkPeriod = 1.0f;
constexpr float armedBlinkOn = 0.12f;

}  // namespace

void Mine::Reflect(TypeBuilder<Mine>& t) {
    t.Field("cartridge", &Mine::cartridge)
        .Field("armDelay", &Mine::armDelay)
        .Field("triggerRadius", &Mine::triggerRadius)
        .Field("jumpHeight", &Mine::jumpHeight)
        .Field("jumpTime", &Mine::jumpTime)
        .Field("angleBlast", &Mine::angleBlast)
        .Field("tossTime", &Mine::tossTime)
        .Field("tossHeight", &Mine::tossHeight)
        .Field("body", &Mine::body)
        .Field("light", &Mine::light)
        .Field("blinkArming", &Mine::blinkArming)
        .Field("soundArm", &Mine::soundArm)
        .Field("soundJump", &Mine::soundJump)
        .Field("soundExplode", &Mine::soundExplode)
        .Field("objectExplode", &Mine::objectExplode)
        .Field("scaleExplode", &Mine::scaleExplode)
        .Field("distanceShake", &Mine::distanceShake)
        .Field("timeShake", &Mine::timeShake)
        .Field("periodShake", &Mine::periodShake);
}

Vector2 Mine::GetPositionBolt() const { return GetTransform().Position().XY(); }

AudioSource* Mine::WeaponAudioSource() const { return GetComponent<AudioSource>(); }

void Mine::Toss(Vector2 from, Vector2 to) {
    phase = Phase::Flying;
    timer = 0.0f;
    tossFrom = from;
    rest = to;
    Transform& t = GetTransform();
    t.SetPosition({from.x, from.y, t.Position().z});
}

void Mine::Start() {
    // After a toss, rest already holds the landing point, while the position here may still be the
    // hand's.
    if (phase != Phase::Flying) rest = GetTransform().Position().XY();
    if (WeaponCartridge* c = cartridge.Get()) {
        c->AwakeWeapon(*this);
        c->StartWeapon(*this);
    }
    if (SpriteRenderer* l = light.Get()) l->SetEnabled(false);
}

void Mine::FixedUpdate() {
    const float dt = Time::fixedDeltaTime;
    Transform& t = GetTransform();
    const float z = t.Position().z;
    timer += dt;
    switch (phase) {
    case Phase::Flying: {
        // A toss time of 0 gives k = 1 at once, which avoids the division and lands the mine in
        // its first step.
        const float k = tossTime > 0.0f ? Mathf::Clamp01(timer / tossTime) : 1.0f;
        const Vector2 p = Vector2::Lerp(tossFrom, rest, k);
        // The added arc is 0 at both ends and highest halfway: with tossHeight 0.8 it is 0.6 at k
        // = 0.25 and 0.8 at k = 0.5.
        t.SetPosition({p.x, p.y + 4.0f * tossHeight * k * (1.0f - k), z});
        t.SetRotation(-540.0f * k);
        if (k >= 1.0f) {
            // The flight ends after one and a half turns, so without this the mine would lie
            // upside down.
            t.SetRotation(0.0f);
            phase = Phase::Arming;
            timer = 0.0f;
        }
        break;
    }
    case Phase::Arming:
        Blink(blinkArming);
        if (timer >= armDelay) {
            phase = Phase::Armed;
            timer = 0.0f;
            PlaySound(soundArm);
        }
        break;
    case Phase::Armed:
        if (SpriteRenderer* l = light.Get()) l->SetEnabled(std::fmod(timer, armedBlinkPeriod) < armedBlinkOn);
        if (!ZombieNear()) break;
        if (jumpHeight <= 0.0f) {
            Explode();
            break;
        }
        phase = Phase::Jumping;
        timer = 0.0f;
        PlaySound(soundJump);
        break;
    case Phase::Jumping: {
        const float k = jumpTime > 0.0f ? Mathf::Clamp01(timer / jumpTime) : 1.0f;
        // Rises fast and slows towards the top: at k = 0.5 the mine is already at 0.75 of
        // jumpHeight.
        t.SetPosition({rest.x, rest.y + jumpHeight * (1.0f - (1.0f - k) * (1.0f - k)), z});
        t.SetRotation(720.0f * k);
        if (k >= 1.0f) Explode();
        break;
    }
    case Phase::Exploded:
        shake.Step();
        if (!shake.IsRunning()) Destroy(&GetGameObject());
        break;
    }
}

// Ends a shake still running when the object is removed early, since no later step would finish
// it.
void Mine::OnDestroy() { shake.Stop(); }

bool Mine::ZombieNear() const {
    const Vector2 at = GetTransform().Position().XY();
    for (const Ref<ZombieInHome>& entry : ZombieInHome::entities()) {
        const ZombieInHome* z = entry.Get();
        // An AlivePerson in this list does not set off the mine, nor does a dead or inactive
        // entry.
        if (!z || z->isDead || !z->GetGameObject().ActiveInHierarchy() || dynamic_cast<const AlivePerson*>(z)) continue;
        const Vector2 p = z->GetTransform().Position().XY();
        // The reach is a box, not a circle: triggerRadius sideways and mineReachUp up or down.
        if (std::fabs(p.x - at.x) <= triggerRadius && std::fabs(p.y - at.y) <= mineReachUp) return true;
    }
    return false;
}

void Mine::Blink(float period) {
    SpriteRenderer* l = light.Get();
    // With a period of 0.15 the light is on until 0.15 s, off until 0.3 s, and so on. A period of
    // 0 leaves it off, as Start set it.
    if (l && period > 0.0f) l->SetEnabled(std::fmod(timer, 2.0f * period) < period);
}

void Mine::PlaySound(const WeaponSound& sound) const {
    AudioSource* source = WeaponAudioSource();
    if (source && sound) source->PlayOneShot(sound.Get());
}

void Mine::Explode() {
    phase = Phase::Exploded;
    timer = 0.0f;
    if (SpriteRenderer* b = body.Get()) b->SetEnabled(false);
    if (SpriteRenderer* l = light.Get()) l->SetEnabled(false);
    PlaySound(soundExplode);
    // A mine that jumped bursts at the top of its jump, as both the flip-book and the pellets take
    // the current position.
    const Vector2 at = GetPositionBolt();
    if (const GameObject* explosion = objectExplode.Get()) ExplosionStage::Play(*explosion, at, scaleExplode);
    shake.Begin(distanceShake, periodShake, timeShake);
    if (WeaponCartridge* c = cartridge.Get()) c->ShotBullet(c->sourceBullets, *this, c->sourceBullets.distance);
    // A running shake keeps the hidden object alive, because FixedUpdate has to step it; otherwise
    // the object goes now.
    if (!shake.IsRunning()) Destroy(&GetGameObject());
}

}  // namespace dh
