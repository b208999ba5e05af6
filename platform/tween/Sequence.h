#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace dh {

// Tweens played one after another, or together with the one appended last. A tween
// added here stops playing on its own; the sequence drives it, and its completion
// callback runs when the sequence passes its end.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f, Ease::Linear) {}

    Sequence& Append(const TweenPtr& tween);
    // Starts together with the tween appended last.
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float at, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);

protected:
    void Apply(float eased) override;
    void OnRewind() override;

private:
    struct Step {
        float start;
        TweenPtr tween;
    };
    void Add(float at, const TweenPtr& tween);

    std::vector<Step> steps;
    float lastStart = 0.0f;
};

}  // namespace dh
