#pragma once

namespace dh {

// How a tween's linear progress maps onto its value's progress.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    OutElastic,
    InBounce,
    OutBounce,
};

// The eased fraction of t in [0, 1]; 0 and 1 map onto themselves.
float Evaluate(Ease ease, float t);

}  // namespace dh
