#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Entity;

// Keeps one target body on stage: a random template of `entities` appears at the
// manager, slides along its x axis at `speed` until it passes `lineStop`, and the next one
// appears as soon as it falls.
class ManagerTestDummy : public Behaviour {
public:
    static void Reflect(TypeBuilder<ManagerTestDummy>& t);

    float timeStart = 0.0f;
    float speed = 0.0f;
    float lineStop = 0.0f;
    std::vector<Ref<Entity>> entities;
    Ref<Entity> dummyOnStage;

    void Create();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace dh
