/*
 * Gives a picture a new random tilt and size at a fixed interval, jumping straight to each new
 * pose.
 */
#include "modes/decoration/BackgroundImage.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/ui/RectTransform.h"

namespace dh {

void BackgroundImage::Reflect(TypeBuilder<BackgroundImage>& t) {
    t.Field("angleMax", &BackgroundImage::angleMax)
        .Field("scaleMax", &BackgroundImage::scaleMax)
        .Field("timeStep", &BackgroundImage::timeStep)
        .Method("Step", &BackgroundImage::Step);
}

void BackgroundImage::Start() {
    rectTrans = &RectTransform::Of(GetGameObject());
    InvokeRepeating("Step", timeStep, timeStep);
}

void BackgroundImage::Step() {
    // One draw drives both effects: 0.5 gives no tilt and scale 1, and either end gives full tilt
    // and scaleMax. With angleMax 10 and scaleMax 1.2, 0.75 gives 5 and 1.1.
    randValue = Random::Range(0.0f, 1000.0f) / 1000.0f;
    Transform& transform = GetTransform();
    transform.SetLocalRotation(Mathf::Lerp(-angleMax, angleMax, randValue));
    scale = Mathf::Lerp(1.0f, scaleMax, std::fabs(0.5f - randValue) * 2.0f);
    transform.SetLocalScale({scale, scale});
}

}  // namespace dh
