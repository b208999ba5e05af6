/*
 * Keeps a wall between the zombies and the player and plays out its damage, its fall and the
 * return of the controls. Awake takes the health carried from the last level and holds the player
 * back, or lays the wall down at once if that health is 0. Each strike goes through
 * OnStrikeZombie, which tilts the wall or calls Fall; Update then settles the wobble, or walks the
 * player left, gives the controls back and destroys the component.
 */
#include "modes/ZombieBarricade.h"

#include <algorithm>
#include <cmath>

#include "animation/AnimatorSprite.h"
#include "characters/ZombieTargets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerMove.h"

namespace dh {

namespace {

// The barricade of the scene and the health it carries through the run.
struct BarricadeOnStage {
    float currentHealth = -1.0f;
    ZombieBarricade* onStage = nullptr;
};

}  // namespace

float& ZombieBarricade::CurrentHealth() { return WorldState<BarricadeOnStage>().currentHealth; }
ZombieBarricade*& ZombieBarricade::OnStage() { return WorldState<BarricadeOnStage>().onStage; }

namespace {

constexpr Color barLow{1.0f, 0.85f, 0.1f, 1.0f};
constexpr Color barFull{0.2f, 0.8f, 0.2f, 1.0f};
// How far behind the wall the player has to stay while it stands.
constexpr float standOff = 0.9f;
// A hit wobble lasts a quarter second.
constexpr float wobbleRate = 4.0f;

}  // namespace

void ZombieBarricade::Reflect(TypeBuilder<ZombieBarricade>& t) {
    t.Field("health", &ZombieBarricade::health)
        .Field("indicatorHealth", &ZombieBarricade::indicatorHealth)
        .Field("player", &ZombieBarricade::player)
        .Field("targetPositionX", &ZombieBarricade::targetPositionX)
        .Field("animatorWall", &ZombieBarricade::animatorWall)
        .Field("sourceAudio", &ZombieBarricade::sourceAudio)
        .Field("soundDamage", &ZombieBarricade::soundDamage)
        .Field("soundBreak", &ZombieBarricade::soundBreak)
        .Field("angleBreak", &ZombieBarricade::angleBreak)
        .Field("buttonsControlls", &ZombieBarricade::buttonsControlls);
}

// Flooring keeps a damaged wall from reading as whole: 99.9 gives 0.99. A health below 1 gives 0
// though the wall still stands.
float ZombieBarricade::Fraction(float value) { return Mathf::Clamp01(Mathf::FloorTo(value / maxHealth, 2)); }

Transform& ZombieBarricade::BarricadeTransform() const { return GetTransform(); }

Transform& ZombieBarricade::Wall() const {
    AnimatorSprite* wall = animatorWall.Get();
    return wall ? wall->GetTransform() : GetTransform();
}

void ZombieBarricade::Awake() {
    OnStage() = this;
    ZombieTargets::barricade = this;
    // Below 0 nothing is carried yet and the scene's own health is used; otherwise the carried
    // value replaces it.
    if (CurrentHealth() < 0.0f) CurrentHealth() = health;
    CurrentHealth() = std::clamp(CurrentHealth(), 0.0f, maxHealth);
    health = CurrentHealth();
    UpdateInidicatorHealth(health);
    if (health != 0.0f) {
        // The player holds behind the wall; he walks again once it is down.
        for (const Ref<GameObject>& controls : buttonsControlls)
            if (GameObject* o = controls.Get()) o->SetActive(false);
        // Keys still walk him, so the wall itself stops him too.
        if (PlayerMove* walker = player.Get()) {
            // The old bound is kept for Fall to restore. The minimum can only tighten it: a wall
            // at x 2 gives 1.1, while a bound already at 1 stays.
            openRightWall = walker->rightWall;
            walker->rightWall = std::min(walker->rightWall, GetTransform().Position().x - standOff);
        }
        return;
    }
    // Broken in an earlier level of the run: it lies fallen from the start, silently.
    if (AudioSource* source = sourceAudio.Get()) World::Current().Destroy(source);
    sourceAudio = nullptr;
    // Health is already 0, so a strike without damage goes straight to Fall, and with sourceAudio
    // cleared that makes no sound.
    OnStrikeZombie(0.0f);
}

void ZombieBarricade::Start() {
    // The wall's frame is set once its own animator has woken, which shows its first frame.
    AnimatorSprite* wall = animatorWall.Get();
    if (!wall) return;
    if (health != 0.0f) {
        ShowStage(Fraction(health));
        return;
    }
    // Cuts short the fall that Awake started and holds the last frame, the fallen wall.
    wall->loop = false;
    wall->GotoAndStop(wall->TotalFrames());
}

float ZombieBarricade::UpdateInidicatorHealth(float value) {
    const float fraction = Fraction(value);
    SpriteRenderer* bar = indicatorHealth.Get();
    if (!bar) return fraction;
    Transform* whole = bar->GetTransform().Parent();
    GameObject& indicator = whole ? whole->GetGameObject() : bar->GetGameObject();
    if (fraction == 1.0f) {
        indicator.SetActive(false);
    } else if (!indicator.ActiveSelf()) {
        indicator.GetTransform().SetAsLastSibling();
        indicator.SetActive(true);
    }
    const Vector2 scale = bar->GetTransform().LocalScale();
    bar->GetTransform().SetLocalScale({fraction, scale.y});
    bar->color = Color::Lerp(barLow, barFull, fraction);
    return fraction;
}

void ZombieBarricade::OnStrikeZombie(float damage) {
    health = std::max(health - damage, 0.0f);
    // The next level gets a whole number while this one keeps the fraction: 40.6 is carried as 41.
    CurrentHealth() = static_cast<float>(std::nearbyint(health));
    if (health != 0.0f) {
        if (damage <= 0.0f) return;
        const float fraction = UpdateInidicatorHealth(health);
        // The wall leans further as its health goes: with angleBreak at 20, a fraction of 0.75
        // rests at 5.
        const float angle = Mathf::Lerp(angleBreak, 0.0f, fraction);
        Wall().SetLocalRotation(angle);
        ShowStage(fraction);
        rotationWallEnd = angle;
        // The wobble starts a little past the resting angle, and Update brings it back as rotate
        // runs from 1 to 0.
        rotationWallStart = Random::Range(angle + 1.0f, angle + 2.5f);
        rotate = 1.0f;
        AudioSource* source = sourceAudio.Get();
        if (!source) return;
        const float quarterBreak = soundBreak ? soundBreak->Length() * 0.25f : 0.0f;
        // Quick hits do not restart the sound: with a break sound of 2 seconds, a clip in its
        // first half second plays on.
        if (source->IsPlaying() && source->PlaybackTime() <= quarterBreak) return;
        source->clip = soundDamage;
        source->Play();
        return;
    }
    Fall();
}

// The wall's frames but the last show it ever more torn as its health goes.
void ZombieBarricade::ShowStage(float fraction) {
    AnimatorSprite* wall = animatorWall.Get();
    if (!wall || wall->TotalFrames() < 2) return;
    const int torn = wall->TotalFrames() - 1;
    // With 6 frames, 5 are for damage: a fraction of 1 shows frame 1, 0.5 frame 3 and 0 frame 5.
    // The cap keeps frame 6 for the fall.
    wall->GotoAndStop(1 + std::min(torn - 1, static_cast<int>((1.0f - fraction) * static_cast<float>(torn))));
}

void ZombieBarricade::Fall() {
    if (SpriteRenderer* bar = indicatorHealth.Get()) {
        Transform* whole = bar->GetTransform().Parent();
        (whole ? whole->GetGameObject() : bar->GetGameObject()).SetActive(false);
    }
    // Both pointers are cleared only while they still point here, so another wall that took the
    // place is not lost.
    if (OnStage() == this) OnStage() = nullptr;
    if (ZombieTargets::barricade == this) ZombieTargets::barricade = nullptr;
    if (AnimatorSprite* wall = animatorWall.Get(); wall && wall->CurrentFrame() < wall->TotalFrames()) {
        wall->loop = false;
        wall->Play();
    }
    Wall().SetLocalRotation(0.0f);
    rotate = 0.0f;
    if (PlayerMove* walker = player.Get(); walker && openRightWall) walker->rightWall = *openRightWall;
    if (Collider2D* collider = GetGameObject().GetComponent<Collider2D>()) World::Current().Destroy(collider);
    AudioSource* source = sourceAudio.Get();
    if (source && soundBreak) {
        source->clip = soundBreak;
        source->Play();
    }
}

void ZombieBarricade::Update() {
    // The cleanup below runs once; the flag stops a repeat if Update is called again before the
    // destruction takes effect.
    if (removed) return;
    if (IsBroken()) {
        PlayerMove* walker = player.Get();
        // The player is walked left until he is at or past targetPositionX, and the controls stay
        // off until then.
        if (walker && targetPositionX < walker->GetTransform().Position().x) {
            if (walker->move != PlayerMove::Move::LEFT) walker->MoveLeft();
            return;
        }
        if (walker) walker->MoveStop();
        for (const Ref<GameObject>& controls : buttonsControlls)
            if (GameObject* o = controls.Get()) o->SetActive(true);
        removed = true;
        World& world = World::Current();
        if (SpriteRenderer* bar = indicatorHealth.Get()) {
            Transform* whole = bar->GetTransform().Parent();
            world.Destroy(whole ? &whole->GetGameObject() : &bar->GetGameObject());
        }
        if (AnimatorSprite* wall = animatorWall.Get()) world.Destroy(wall);
        world.Destroy(this);
        return;
    }
    if (rotate == 0.0f) return;
    rotate = std::max(0.0f, rotate - wobbleRate * Time::deltaTime);
    Wall().SetLocalRotation(Mathf::Lerp(rotationWallEnd, rotationWallStart, rotate));
}

// The level can end with the wall still standing, and both pointers would then outlive it. The
// carried health is left for the next level.
void ZombieBarricade::OnDestroy() {
    if (OnStage() == this) OnStage() = nullptr;
    if (ZombieTargets::barricade == this) ZombieTargets::barricade = nullptr;
}

}  // namespace dh
