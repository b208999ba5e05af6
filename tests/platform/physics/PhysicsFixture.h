#pragma once

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {

// A world with the physics types registered, and builders for the usual bodies.
class PhysicsFixture : public WorldFixture {
protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        WorldFixture::SetUp();
    }

    static GameObject* Object(const std::string& name, Vector2 position, Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->GetTransform().SetPosition(position);
        return o;
    }
    // A box collider without a body: static.
    static BoxCollider2D* StaticBox(const std::string& name, Vector2 position, Vector2 size) {
        auto* box = Object(name, position)->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    static Rigidbody2D* DynamicBox(const std::string& name, Vector2 position, Vector2 size) {
        GameObject* o = Object(name, position);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o->AddComponent<Rigidbody2D>();
    }
    // Runs the frame's fixed steps for `seconds`.
    void Run(float seconds) { Step(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
};

}  // namespace dh::test
