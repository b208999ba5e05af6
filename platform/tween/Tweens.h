#pragma once

#include <functional>
#include <memory>

#include "platform/core/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace dh {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// Makers of the common tweens. Each one plays at once, on game time, with an out-quad
// ease, and dies with its target.
namespace Tweens {

// Any value read and written through two functions.
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float seconds);
TweenPtr To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float seconds);
TweenPtr To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float seconds);

// The alpha of a graphic's colour, or of a whole canvas group.
TweenPtr Fade(Graphic& graphic, float alpha, float seconds);
TweenPtr Fade(CanvasGroup& group, float alpha, float seconds);
// A UI rectangle's anchored position; a scene object's local position.
TweenPtr Move(RectTransform& rect, Vector2 position, float seconds);
TweenPtr Move(Transform& transform, Vector3 position, float seconds);
TweenPtr Scale(Transform& transform, Vector2 scale, float seconds);
// Shakes a UI rectangle about where it stands and puts it back at the end: `vibrato`
// jolts a second, each up to `strength` away in a direction turned by up to
// `randomness` × 180 degrees from the one before; fading out makes them smaller over time.
TweenPtr Shake(RectTransform& rect, float seconds, Vector2 strength, int vibrato, float randomness, bool fadeOut);
// Waits; for its completion callback.
TweenPtr Delay(float seconds);

std::shared_ptr<Sequence> NewSequence();

}  // namespace Tweens
}  // namespace dh
