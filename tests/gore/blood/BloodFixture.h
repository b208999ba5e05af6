/*
 * Common ground for the blood tests: builds a drop template, a body to be hit, and the hit record
 * that joins the two. MakeBody stores the entity and collider it creates, and Hit copies those
 * into each record, so a test that needs a full hit calls MakeBody first.
 */
#pragma once

#include <string>

#include "characters/HitBullet.h"
#include "characters/IWeaponCartridgeEntity.h"
#include "gore/blood/Blood.h"
#include "gore/blood/BloodTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {

// The body a bullet hits: only its transform matters to the particles.
class StandInEntity : public Behaviour, public IWeaponCartridgeEntity {
public:
    // The cast is needed because the interface method is const yet returns a mutable reference.
    Transform& EntityTransform() const override { return const_cast<StandInEntity*>(this)->GetTransform(); }
    GameObject& EntityObject() const override { return const_cast<StandInEntity*>(this)->GetGameObject(); }
    void OnSwitchTriggers(bool) override {}
    bool IsHighPriorityBullet() const override { return false; }
    bool CompareTag(std::string_view) const override { return false; }
    void OnHitBullet(const HitBullet&) override {}
};

class BloodFixture : public GoreFixture {
protected:
    void SetUp() override {
        // Registered before the base set-up, so the types are known by the time it runs.
        RegisterBloodTypes();
        GoreFixture::SetUp();
    }

    // An inactive drop template with a renderer and a floor splat child.
    Blood* MakeDropTemplate(const std::string& name = "Drop") {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<SpriteRenderer>();
        auto* drop = o->AddComponent<Blood>();
        GameObject* splat = GameObject::Create("Splat", &o->GetTransform());
        drop->renderOnFloor = splat->AddComponent<SpriteRenderer>();
        // Switched off last, once its parts are in place, so the template itself does not fly.
        o->SetActive(false);
        return drop;
    }

    // A body at `floorY` with a collider at `at`, optionally of a named material.
    GameObject* MakeBody(Vector2 at, float floorY) {
        GameObject* body = GameObject::Create("Body");
        body->GetTransform().SetPosition({at.x, floorY, 0});
        entity = body->AddComponent<StandInEntity>();
        GameObject* part = GameObject::Create("Part", &body->GetTransform());
        // This sets a world position, so the collider stays at `at` whatever the floor: with {0,
        // 1} and floor 0 the body stands at (0, 0) and the part at (0, 1).
        part->GetTransform().SetPosition(at);
        collider = part->AddComponent<BoxCollider2D>();
        return body;
    }

    // Unless told otherwise, hits share shot id 1 and so count as the same shot.
    HitBullet Hit(Vector2 point, Vector2 normal = {0, 1}, std::int32_t idShot = 1) const {
        HitBullet hit;
        hit.raycastHit.point = point;
        hit.raycastHit.normal = normal;
        hit.raycastHit.collider = collider;
        hit.collider = collider;
        hit.entity = entity;
        hit.idShot = idShot;
        return hit;
    }

    // Null until MakeBody runs, and replaced by each further call, so Hit refers to the latest
    // body.
    StandInEntity* entity = nullptr;
    Collider2D* collider = nullptr;
};

}  // namespace dh::test
