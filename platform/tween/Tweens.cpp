/*
 * Builds the ready-made tweens and hands each to the Tweener. Most are property tweens, made of a
 * getter, a setter and an end value, with the start read at the first step. Makers that work on an
 * object also set it as the target, so the next advance after its end kills the tween. Shake and
 * Delay have classes of their own.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace dh::Tweens {

namespace {

// Unclamped, so elastic and back eases overshoot.
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Mix(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// Moves a value from where it stands at the first step to a fixed end. OnBegin reads the start
// again in each round, and because the rewind between rounds writes the old start back first, a
// looping tween repeats the same path.
template <class T>
class PropertyTween final : public Tween {
public:
    PropertyTween(std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : Tween(seconds), get(std::move(get)), set(std::move(set)), end(end) {}

protected:
    void OnBegin() override { start = get(); }
    // With start 2 and end 10, an eased fraction of 0.25 sets 4 and an overshoot of 1.1 sets 10.8.
    void Apply(float eased) override { set(Mix(start, end, eased)); }
    void OnRewind() override { set(start); }

private:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end;
};

// Holds one random offset for the length of a jolt, then picks the next; the default linear ease
// gives the jolts equal lengths.
class ShakeTween final : public Tween {
public:
    ShakeTween(RectTransform& rect, float seconds, Vector2 strength, int vibrato, float randomness, bool fadeOut)
        : Tween(seconds, Ease::Linear),
          rect(&rect),
          strength(strength),
          jolts(std::max(1, static_cast<int>(std::round(seconds * vibrato)))),
          randomness(randomness),
          fadeOut(fadeOut) {}

protected:
    void OnBegin() override {
        origin = rect->anchoredPosition;
        // Differs from index 0, so the first Apply picks an offset even at fraction 0.
        jolt = -1;
        angle = Random::Range(0.0f, 360.0f);
    }
    void Apply(float eased) override {
        RectTransform* r = rect.Get();
        if (!r) return;
        // Ends exactly on the origin, whatever the last offset was.
        if (eased >= 1.0f) {
            r->anchoredPosition = origin;
            return;
        }
        // At 0.5 seconds and a vibrato of 20 there are 10 jolts, so fraction 0.34 falls in jolt 3,
        // which when fading out has 1 - 3/10 = 0.7 of the strength.
        const int now = static_cast<int>(eased * static_cast<float>(jolts));
        if (now != jolt) {
            jolt = now;
            // Each jolt swings roughly opposite to the one before.
            angle += 180.0f + Random::Range(-90.0f, 90.0f) * randomness;
            const float size = fadeOut ? 1.0f - static_cast<float>(now) / static_cast<float>(jolts) : 1.0f;
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            offset = {std::cos(radians) * strength.x * size, std::sin(radians) * strength.y * size};
        }
        r->anchoredPosition = origin + offset;
    }
    void OnRewind() override {
        if (RectTransform* r = rect.Get()) r->anchoredPosition = origin;
    }

private:
    Ref<RectTransform> rect;
    Vector2 strength;
    int jolts;
    float randomness;
    bool fadeOut;
    Vector2 origin{};
    Vector2 offset{};
    int jolt = -1;
    float angle = 0.0f;
};

class DelayTween final : public Tween {
public:
    explicit DelayTween(float seconds) : Tween(seconds) {}
};

// Without a target there is no object whose end would stop the tween.
TweenPtr Started(TweenPtr tween, Object* target) {
    if (target) tween->SetTarget(target);
    Tweener::Add(tween);
    return tween;
}

template <class T>
TweenPtr Make(std::function<T()> get, std::function<void(T)> set, T end, float seconds, Object* target) {
    return Started(std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end, seconds), target);
}

}  // namespace

// These overloads set no target, so whatever the two functions capture has to outlive the tween or
// be checked inside them.
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float seconds) {
    return Make<float>(std::move(get), std::move(set), end, seconds, nullptr);
}
TweenPtr To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float seconds) {
    return Make<Vector2>(std::move(get), std::move(set), end, seconds, nullptr);
}
TweenPtr To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float seconds) {
    return Make<Vector3>(std::move(get), std::move(set), end, seconds, nullptr);
}

TweenPtr Fade(Graphic& graphic, float alpha, float seconds) {
    Ref<Graphic> g = &graphic;
    // Both lambdas test the Ref themselves, because Complete and Restart reach the setter without
    // the target check that Advance makes.
    return Make<float>([g] { return g ? g->color.a : 0.0f; },
                       [g](float a) {
                           if (g) g->color.a = a;
                       },
                       alpha, seconds, &graphic);
}

TweenPtr Fade(CanvasGroup& group, float alpha, float seconds) {
    Ref<CanvasGroup> g = &group;
    return Make<float>([g] { return g ? g->alpha : 0.0f; },
                       [g](float a) {
                           if (g) g->alpha = a;
                       },
                       alpha, seconds, &group);
}

// The position is an absolute end value, not an offset from where the rectangle stands.
TweenPtr Move(RectTransform& rect, Vector2 position, float seconds) {
    Ref<RectTransform> r = &rect;
    return Make<Vector2>([r] { return r ? r->anchoredPosition : Vector2{}; },
                         [r](Vector2 p) {
                             if (r) r->anchoredPosition = p;
                         },
                         position, seconds, &rect);
}

TweenPtr Move(Transform& transform, Vector3 position, float seconds) {
    Ref<Transform> t = &transform;
    return Make<Vector3>([t] { return t ? t->LocalPosition() : Vector3{}; },
                         [t](Vector3 p) {
                             if (t) t->SetLocalPosition(p);
                         },
                         position, seconds, &transform);
}

TweenPtr Scale(Transform& transform, Vector2 scale, float seconds) {
    Ref<Transform> t = &transform;
    return Make<Vector2>([t] { return t ? t->LocalScale() : Vector2{}; },
                         [t](Vector2 s) {
                             if (t) t->SetLocalScale(s);
                         },
                         scale, seconds, &transform);
}

TweenPtr Shake(RectTransform& rect, float seconds, Vector2 strength, int vibrato, float randomness, bool fadeOut) {
    return Started(std::make_shared<ShakeTween>(rect, seconds, strength, vibrato, randomness, fadeOut), &rect);
}

TweenPtr Delay(float seconds) { return Started(std::make_shared<DelayTween>(seconds), nullptr); }

// Steps have to be added before the next update: while the duration is zero, the first advance
// completes the sequence and autoKill ends it.
std::shared_ptr<Sequence> NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Tweener::Add(sequence);
    return sequence;
}

}  // namespace dh::Tweens
