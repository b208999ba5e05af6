#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

// A thrown thing: it leaves its parent, flies under gravity while it spins, and comes to
// rest once it falls below `floor`.
class CudgelZombie : public Behaviour {
public:
    static void Reflect(TypeBuilder<CudgelZombie>& t);

    int damage = 1;
    int speedRotate = 0;
    float scaleGravity = 1.0f;
    float floor = 0.0f;
    Vector3 speed{};
    Vector3 position{};

    // Throws it at `speedValue` units per second along `angle` degrees.
    void SetSpeed(float speedValue, float angle);

protected:
    void FixedUpdate() override;
};

}  // namespace dh
