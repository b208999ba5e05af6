#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class RectTransform;

// A menu picture that sways and breathes a little on a slow beat.
class BackgroundImage final : public Behaviour {
public:
    float angleMax = 0.0f;
    float scaleMax = 1.0f;
    float timeStep = 0.30769f;
    Ref<RectTransform> rectTrans;
    float randValue = 0.0f;
    float scale = 1.0f;

    static void Reflect(TypeBuilder<BackgroundImage>& t);

    // One beat: a new tilt and scale.
    void Step();

protected:
    void Start() override;
};

}  // namespace dh
