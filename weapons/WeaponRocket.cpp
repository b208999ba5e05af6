#include "weapons/WeaponRocket.h"

#include <cmath>

#include "characters/HitBullet.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/WeaponCartridgeArrows.h"
#include "weapons/WeaponHands.h"

namespace dh {

Ref<AnimatorSprite> WeaponRocket::objectHitStage;
std::vector<Ref<AnimatorSprite>> WeaponRocket::animationExplode;
Vector2 WeaponRocket::shakeCamera{};

namespace {

float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    return length - std::fabs(Mathf::Repeat(t, 2.0f * length) - length);
}

Transform* CameraTransform() {
    Camera* camera = Camera::Main();
    return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace

void WeaponRocket::Reflect(TypeBuilder<WeaponRocket>& t) {
    t.Field("distanceSnake", &WeaponRocket::distanceSnake)
        .Field("timeSnake", &WeaponRocket::timeSnake)
        .Field("periodSnake", &WeaponRocket::periodSnake)
        .Field("soundHit", &WeaponRocket::soundHit)
        .Field("slideExplode", &WeaponRocket::slideExplode)
        .Field("objectExplode", &WeaponRocket::objectExplode)
        .Field("distRayHit", &WeaponRocket::distRayHit);
}

void WeaponRocket::ResetStatics() {
    objectHitStage.Reset();
    animationExplode.clear();
    shakeCamera = {};
}

void WeaponRocket::OnShot(WeaponHands& w, WeaponCartridgeArrows& cartridge) {
    Transform& t = GetTransform();
    const Vector2 muzzle = w.GetPositionBolt();
    t.SetPosition({muzzle.x, muzzle.y, 0.0f});
    t.SetRotation(w.GetAngleBolt());
    currentSpeed = t.Right() * speed;
    BeginFlight(w, cartridge);
    Step();
}

void WeaponRocket::Step() {
    Shake();
    WeaponCartridgeArrows* cartridge = cartridgeWeapon.Get();
    if (currentSpeed.x != 0.0f || currentSpeed.y != 0.0f) {
        if (cartridge) cartridge->ActivateTriggers();
        Fly();
        const float dt = Time::fixedDeltaTime;
        distRayHit = std::ceil(speed * dt * 2.0f) * 0.5f;
        Transform& t = GetTransform();
        const Vector3 p = t.Position();
        const Vector2 direction = t.Right();
        const unsigned mask = cartridge ? cartridge->sourceBullets.layerBodies.value : Physics2D::DefaultRaycastLayers;
        for (const RaycastHit2D& contact : Physics2D::RaycastAll({p.x, p.y}, direction, distRayHit, mask)) {
            if (!contact.collider || !IsTriggerForShot(*contact.collider)) continue;
            currentSpeed = {};
            const Vector2 at = contact.point - Vector2{direction.x * slideExplode.x, direction.y * slideExplode.y};
            t.SetPosition({at.x, at.y, 0.0f});
            if (cartridge) cartridge->ShotArrow(*this, distLivedEntity);
            break;
        }
    }
    timerLive -= Time::fixedDeltaTime;
    if (timerLive <= 0.0f) Destroy(&GetGameObject());
}

void WeaponRocket::Shake() {
    if (currentTimeSnake <= 0.0f) return;
    Transform* camera = CameraTransform();
    const float t = currentTimeSnake;
    shakeCamera = {PingPong(t, distanceSnake), PingPong(t, 1.3f * distanceSnake)};
    if (camera) camera->SetLocalPosition(startCamera + Vector3{shakeCamera.x, shakeCamera.y, 0.0f});
    currentTimeSnake -= speedSnake * Time::fixedDeltaTime;
    if (currentTimeSnake < 0.0f) {
        currentTimeSnake = 0.0f;
        shakeCamera = {};
        if (camera) camera->SetLocalPosition(startCamera);
    }
}

void WeaponRocket::OnDestroy() {
    // A rocket removed while it shakes the camera puts the camera back first.
    if (currentTimeSnake <= 0.0f) return;
    currentTimeSnake = 0.0f;
    shakeCamera = {};
    if (Transform* camera = CameraTransform()) camera->SetLocalPosition(startCamera);
}

void WeaponRocket::OnHitBullet(const HitBullet&) {
    if (currentTimeSnake > 0.0f) return;
    startHitCollider.Reset();
    if (auto* r = GetComponent<SpriteRenderer>()) r->SetEnabled(false);
    if (Transform* camera = CameraTransform()) startCamera = camera->LocalPosition();
    currentTimeSnake = distanceSnake * periodSnake * (1.0f + 0.1f * Random::Value());
    speedSnake = timeSnake > 0.0f ? currentTimeSnake / timeSnake : currentTimeSnake / Time::fixedDeltaTime;
    if (WeaponHands* w = weapon.Get(); w && soundHit)
        if (AudioSource* source = w->WeaponAudioSource()) source->PlayOneShot(soundHit.Get());
    Explode();
}

void WeaponRocket::Explode() {
    if (!objectHitStage && objectExplode) {
        GameObject* made = Instantiate(*objectExplode);
        objectHitStage = made->GetComponent<AnimatorSprite>();
        animationExplode.clear();
        for (AnimatorSprite* a : made->GetComponentsInChildren<AnimatorSprite>(true))
            if (a != objectHitStage.Get()) animationExplode.emplace_back(a);
    }
    AnimatorSprite* stage = objectHitStage.Get();
    if (!stage) return;
    GameObject& explosion = stage->GetGameObject();
    const Vector3 p = GetTransform().Position();
    explosion.GetTransform().SetPosition({p.x, p.y, explosion.GetTransform().Position().z});
    explosion.SetActive(true);
    stage->GotoAndPlay(1);
    for (const Ref<AnimatorSprite>& a : animationExplode) {
        if (!a) continue;
        a->GetGameObject().SetActive(true);
        a->SetEnabled(true);
        a->GotoAndPlay(1);
        a->GetTransform().SetLocalRotation(static_cast<float>(Random::Range(0, 360)));
    }
}

}  // namespace dh
