#pragma once

#include <string>
#include <vector>

#include "gore/splicing/CreateGameObject.h"
#include "gore/splicing/DestroyBodyJoints.h"
#include "gore/splicing/DestroyJoint.h"
#include "gore/splicing/RemoveBody.h"
#include "gore/splicing/SpliceBody.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {

// Stands in for the zombie body: it keeps a journal of what its parts reported.
class SplicingOwner : public Behaviour {
public:
    std::vector<std::string> heard;
    Ref<Rigidbody2D> lowerHalf;
    Ref<SpriteRenderer> lowerRender;

    void OnSplice(SpliceBody& s) {
        heard.push_back("splice");
        lowerHalf = s.newBody;
        lowerRender = s.newRenderBody;
    }
    void OnJoint(DestroyJoint&) { heard.push_back("joint"); }
    void OnBodyJoints(DestroyBodyJoints& d) {
        heard.push_back("free " + (d.body ? d.body->GetGameObject().Name() : ""));
    }
    void OnRemove(RemoveBody&) { heard.push_back("remove"); }
    void OnCreate(CreateGameObject& c) { heard.push_back("create " + std::to_string(c.current)); }
};

// A small ragdoll under "Zombie": a kinematic, weightless torso with an arm hinged to its right
// side, and the owner that hears the parts.
class SplicingFixture : public GoreFixture {
protected:
    void SetUp() override {
        GoreFixture::SetUp();
        zombie = GameObject::Create("Zombie");
        owner = zombie->AddComponent<SplicingOwner>();
        torso = Body("Torso", {0, 1}, {1, 2});
        torso->SetKinematic(true);
        torso->SetGravityScale(0.0f);  // pushed free, it still stays where it was
        arm = Body("Arm", {1, 1}, {1, 0.25f});
        armHinge = Hinge(*arm, *torso, {-0.5f, 0});
        area = MakeArea(zombie, "hit", 1.0f);
    }

    Rigidbody2D* Body(const std::string& name, Vector2 at, Vector2 size) {
        GameObject* o = GameObject::Create(name, &zombie->GetTransform());
        o->GetTransform().SetPosition(at);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o->AddComponent<Rigidbody2D>();
    }

    static HingeJoint2D* Hinge(Rigidbody2D& on, Rigidbody2D& to, Vector2 anchor) {
        auto* hinge = on.GetGameObject().AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(&to);
        hinge->SetAnchor(anchor);
        return hinge;
    }

    // How far the arm's inner end is from the torso's side where it was pinned.
    float ArmGap() const {
        return Vector2::Distance(arm->GetTransform().TransformPoint({-0.5f, 0}),
                                 torso->GetTransform().TransformPoint({0.5f, 0}));
    }

    GameObject* zombie = nullptr;
    SplicingOwner* owner = nullptr;
    Rigidbody2D* torso = nullptr;
    Rigidbody2D* arm = nullptr;
    HingeJoint2D* armHinge = nullptr;
    AreaDamage* area = nullptr;
};

}  // namespace dh::test
