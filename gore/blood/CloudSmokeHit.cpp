/*
 * Makes a wound smoke in repeated puffs. OnEffectHitBullet ties the smoke to the body that was
 * hit, hides it and starts a delay, after which Reset launches the first puff. FixedUpdate moves
 * and fades the puff; when its animation is done, it either launches a slower one from where the
 * wound is now or deactivates the object. The puffing flag keeps FixedUpdate idle during the
 * delay. A list shared by the scene lets a new hit switch off an older smoke close to it.
 */
#include "gore/blood/CloudSmokeHit.h"

#include <algorithm>
#include <cmath>

#include "animation/AnimatorSprite.h"
#include "characters/HitBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

namespace {

// The smoke clouds of the scene.
struct SmokeClouds {
    std::vector<Ref<CloudSmokeHit>> list;
};

}  // namespace

std::vector<Ref<CloudSmokeHit>>& CloudSmokeHit::List() { return WorldState<SmokeClouds>().list; }

void CloudSmokeHit::Reflect(TypeBuilder<CloudSmokeHit>& t) {
    t.Field("randomRotate", &CloudSmokeHit::randomRotate)
        .Field("direction", &CloudSmokeHit::direction)
        .Field("directionRange", &CloudSmokeHit::directionRange)
        .Field("speed", &CloudSmokeHit::speed)
        .Field("maxSpeed", &CloudSmokeHit::maxSpeed)
        .Field("distanceFade", &CloudSmokeHit::distanceFade)
        .Field("colorStart", &CloudSmokeHit::colorStart)
        .Field("colorFade", &CloudSmokeHit::colorFade)
        .Field("timeLive", &CloudSmokeHit::timeLive)
        .Field("minRadius", &CloudSmokeHit::minRadius);
}

CloudSmokeHit::~CloudSmokeHit() {
    if (SmokeClouds* clouds = WorldStateIfMade<SmokeClouds>()) clouds->list.clear();
}

void CloudSmokeHit::Awake() {
    animator = GetComponent<AnimatorSprite>();
    if (SpriteRenderer* r = Render()) r->SetEnabled(false);
    // Drawn once per instance, from 0.25 to about 1.25 seconds in steps of a millisecond, so
    // neighbouring wounds don't start together.
    delayStart = std::floor(Random::Value() * 1000.0f) / 1000.0f + 0.25f;
}

SpriteRenderer* CloudSmokeHit::Render() const { return animator ? animator->Render() : GetComponent<SpriteRenderer>(); }

Vector2 CloudSmokeHit::HitPointNow() const {
    const Transform* on = body.Get();
    return on ? on->TransformPoint(localPositionHit.XY()) : position.XY();
}

void CloudSmokeHit::OnEffectHitBullet(const HitBullet& hitBullet) {
    const Collider2D* collider = hitBullet.collider.Get();
    body = collider ? &collider->GetTransform() : nullptr;
    const Vector2 point = hitBullet.raycastHit.point;
    // Stored in the body's own space, so the point follows the body as it moves and turns; without
    // a collider it is a plain world point.
    localPositionHit = body ? Vector3(body->InverseTransformPoint(point)) : Vector3(point);
    BloodBase::OnEffectHitBullet(hitBullet);
    position = GetTransform().Position();
    currentTimerLive = timeLive;
    puffing = false;
    if (AnimatorSprite* a = animator.Get()) a->Stop();
    if (SpriteRenderer* r = Render()) {
        r->SetEnabled(false);
        r->color = colorStart;
    }
    // The list is rebuilt when it is empty or its first entry is gone, from the smokes under this
    // one's parent.
    if (List().empty() || !List().front()) {
        List().clear();
        if (const Transform* parent = GetTransform().Parent())
            for (CloudSmokeHit* smoke : parent->GetGameObject().GetComponentsInChildren<CloudSmokeHit>(true))
                List().emplace_back(smoke);
    }
    // One wound smokes once: a new hit next to an old one on the same body takes its place.
    for (const Ref<CloudSmokeHit>& entry : List()) {
        CloudSmokeHit* other = entry.Get();
        // Local points can be compared only on one and the same body, so a hit without a body
        // replaces nothing.
        if (!other || other == this || !body || other->body.Get() != body.Get()) continue;
        // With a minRadius of 0.25, a smoke 0.2 away is switched off, while one exactly 0.25 away
        // stays.
        if (Vector2::Distance(other->localPositionHit.XY(), localPositionHit.XY()) < minRadius)
            other->GetGameObject().SetActive(false);
    }
    // A smoke hit again during its delay would otherwise have two delays running and restart in
    // the middle of a puff.
    StopAllRoutines();
    StartRoutine(PuffAfterDelay());
}

Routine CloudSmokeHit::PuffAfterDelay() {
    co_await WaitSeconds(delayStart);
    // If the body is gone by now, or the hit had none, the smoke is put away without a puff.
    if (body) Reset(HitPointNow());
    else GetGameObject().SetActive(false);
}

void CloudSmokeHit::Reset(Vector2 globalPosition) {
    const float s = speed + Random::Value() * maxSpeed;
    const float a = (direction + Random::Range(-directionRange, directionRange)) * Mathf::Deg2Rad;
    currentSpeed = Vector2{std::cos(a), std::sin(a)} * s;
    if (randomRotate) GetTransform().SetRotation(static_cast<float>(Random::Range(0, 360)));
    GetTransform().SetPosition({globalPosition.x, globalPosition.y, GetTransform().Position().z});
    position = GetTransform().Position();
    puffing = true;
    if (SpriteRenderer* r = Render()) r->SetEnabled(true);
    AnimatorSprite* anim = animator.Get();
    if (!anim) return;
    const float frames = static_cast<float>(anim->TotalFrames());
    // Fits the animation to the time the puff needs to cover distanceFade: at a speed of 1, a
    // distance of 2 and 20 frames it plays 10 frames a second and lasts 2 seconds. A distance of 0
    // keeps the current speed.
    anim->speed = distanceFade > 0.0f ? Mathf::RoundToInt(s / distanceFade * frames) : anim->speed;
    anim->GotoAndPlay(1);
}

void CloudSmokeHit::FixedUpdate() {
    AnimatorSprite* anim = animator.Get();
    if (!puffing || !anim) return;
    const int frames = anim->TotalFrames();
    // The last frame counts even when the animator stopped on it between two steps.
    const float c = frames > 0 ? static_cast<float>(anim->preSetFrame + 1) / static_cast<float>(frames) : 1.0f;
    if (!anim->IsPlaying() && c < 1.0f) return;
    const float step = Time::fixedDeltaTime;
    GetTransform().Translate(currentSpeed * step);
    position = GetTransform().Position();
    if (SpriteRenderer* r = Render()) {
        r->color = {Mathf::Lerp(colorStart.r, colorFade.r, c), Mathf::Lerp(colorStart.g, colorFade.g, c),
                    Mathf::Lerp(colorStart.b, colorFade.b, c), Mathf::Lerp(colorStart.a, colorFade.a, c)};
    }
    // Runs down only while puffing, so the delay costs no life. It is checked at the end of a
    // puff, which lets the last one play out past zero.
    currentTimerLive -= step;
    if (c < 1.0f) return;
    if (currentTimerLive <= 0.0f || !body) {
        puffing = false;
        GetGameObject().SetActive(false);
        return;
    }
    Reset(HitPointNow());
    // With 2 of 5 seconds left m is 0.4, so the puff drifts at 0.4 of its speed and its animation,
    // held to at least 0.75, goes from 20 to 15 frames a second. This has to follow Reset, which
    // draws a new drift speed.
    const float m = std::max(0.25f, currentTimerLive / timeLive);
    currentSpeed = currentSpeed * m;
    anim->speed = Mathf::CeilToInt(std::max(0.75f, m) * static_cast<float>(anim->speed));
}

}  // namespace dh
