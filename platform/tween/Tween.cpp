/*
 * Runs the clock of one tween: Advance adds the step to the elapsed time, Render hands the eased
 * fraction to the subclass, and Finish ends the last round. Start values are read by the first
 * Render after construction or a Rewind. Killing is final, as Play, Restart and Complete do
 * nothing on a killed tween.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

namespace dh {

std::shared_ptr<Tween> Tween::SetTarget(Object* object) {
    target = object;
    hasTarget = object != nullptr;
    return shared_from_this();
}

void Tween::Play() {
    if (!killed && !complete) playing = true;
}

void Tween::Restart() {
    if (killed) return;
    Rewind();
    loopsDone = 0;
    playing = true;
}

void Tween::Complete() {
    if (killed || complete) return;
    Render(duration);
    Finish();
}

void Tween::Kill(bool completeFirst) {
    if (completeFirst) Complete();
    killed = true;
    playing = false;
}

void Tween::Render(float position) {
    elapsed = position;
    if (!begun) {
        begun = true;
        OnBegin();
    }
    Apply(Evaluate(ease, duration > 0.0f ? position / duration : 1.0f));
    if (onUpdate) onUpdate();
}

void Tween::Finish() {
    complete = true;
    playing = false;
    // Set before the callback runs, so with autoKill on a Restart from inside it does nothing.
    if (autoKill) killed = true;
    // The callback may restart or kill this tween; keep it alive meanwhile.
    const TweenPtr self = weak_from_this().lock();
    if (onComplete) onComplete();
}

void Tween::Rewind() {
    if (begun) OnRewind();
    begun = false;
    complete = false;
    elapsed = 0.0f;
}

void Tween::Advance(float seconds) {
    if (!IsPlaying()) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    float position = elapsed + seconds;
    while (position >= duration) {
        Render(duration);
        ++loopsDone;
        if (loops >= 0 && loopsDone >= std::max(loops, 1)) {
            Finish();
            return;
        }
        if (duration <= 0.0f) return;  // an empty round repeats once per step, not forever
        // The surplus carries over: with a duration of 1, elapsed 0.9 and a step of 0.3, the next
        // round is shown at 0.2.
        position -= duration;
        Rewind();
    }
    Render(position);
}

}  // namespace dh
