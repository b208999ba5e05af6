/*
 * Plays child tweens on a shared timeline. The building methods record each child with its start
 * time and stretch the total duration; Apply then converts the sequence's progress to a time and
 * renders the children it has reached.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/Tweener.h"

namespace dh {

namespace {

// A step of no length that only runs its callback.
class CallbackStep final : public Tween {
public:
    CallbackStep() : Tween(0.0f) {}
};

}  // namespace

void Sequence::Add(float at, const TweenPtr& tween) {
    if (!tween) return;
    // Taken off the Tweener, as from now on the sequence alone drives the tween.
    Tweener::Remove(*tween);
    tween->playing = false;
    steps.push_back({at, tween});
    SetDuration(std::max(Duration(), at + tween->Duration()));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    // Saved before Add extends the duration. After appending 2 seconds, a joined tween of 3 also
    // starts at 0, and the next append starts at 3.
    lastStart = Duration();
    Add(lastStart, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Add(lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
    Add(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SetDuration(Duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return Append(std::make_shared<CallbackStep>()->OnComplete(std::move(callback)));
}

void Sequence::Apply(float eased) {
    const float position = eased * Duration();
    // By index: a callback may append to or kill this sequence.
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
        // A copy, since a callback that appends may reallocate the steps; it also keeps the tween
        // alive.
        const Step step = steps[i];
        Tween& tween = *step.tween;
        // Skips rather than stops, because Insert can put an earlier start after a later one.
        // Completed steps are passed over, so their callbacks do not repeat.
        if (tween.killed || tween.TargetGone() || position < step.start || tween.complete) continue;
        const float local = std::min(position - step.start, tween.Duration());
        tween.Render(local);
        if (local >= tween.Duration()) {
            tween.complete = true;
            if (tween.onComplete) tween.onComplete();
        }
    }
}

void Sequence::OnRewind() {
    // Last added first, so where steps drive the same value the earliest one rewinds last.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) it->tween->Rewind();
}

}  // namespace dh
