/*
 * Keeps one copy of a randomly chosen template on stage and replaces it once it is dead. Start
 * schedules the first Create by name after a delay, and Update then either calls Create again or
 * slides the living copy. Both work through dummyOnStage, and while it is empty Update does
 * nothing.
 */
#include "characters/ManagerTestDummy.h"

#include <cmath>

#include "characters/Entity.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {

void ManagerTestDummy::Reflect(TypeBuilder<ManagerTestDummy>& t) {
    t.Field("timeStart", &ManagerTestDummy::timeStart)
        .Field("speed", &ManagerTestDummy::speed)
        .Field("lineStop", &ManagerTestDummy::lineStop)
        .Field("entities", &ManagerTestDummy::entities)
        .Method("Create", &ManagerTestDummy::Create);
}

void ManagerTestDummy::Start() {
    if (!dummyOnStage) Invoke("Create", timeStart);
}

void ManagerTestDummy::Create() {
    if (entities.empty()) return;
    const Entity* original =
        entities[static_cast<std::size_t>(Random::Range(0, static_cast<int>(entities.size())))].Get();
    // An empty template slot leaves dummyOnStage as it was, so a dead dummy makes Update try again
    // next frame.
    if (!original) return;
    GameObject* copy = Instantiate(original->GetGameObject(), GetTransform().Position(), 0.0f);
    dummyOnStage = copy ? copy->GetComponent<Entity>() : nullptr;
}

void ManagerTestDummy::Update() {
    Entity* dummy = dummyOnStage.Get();
    if (!dummy) return;
    if (dummy->isDead) {
        Create();
        return;
    }
    Transform& node = dummy->GetTransform();
    if (node.Position().x > lineStop && speed != 0.0f) {
        // Floors the step to thousandths: speed -1.5 over 0.0167 s gives -25.05, floored to -26, a
        // step of -0.026.
        const float step = std::floor(speed * 1000.0f * Time::deltaTime) * 0.001f;
        node.SetPosition(node.Position() + Vector3(node.Right() * step));
    }
}

}  // namespace dh
