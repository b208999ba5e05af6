#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace dh {

// A value changing over a span of time, always held by a shared pointer (the setters
// hand it back for chaining). A tween made by the factories of Tweens.h plays
// at once on game time; a tween added to a sequence is driven by the sequence instead.
// Start values are taken when the tween first steps, so a step of a sequence starts from
// wherever the steps before it left the value.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    std::shared_ptr<Tween> SetEase(Ease value) {
        ease = value;
        return shared_from_this();
    }
    // -1 repeats forever; the completion callback runs after the last round only.
    std::shared_ptr<Tween> SetLoops(int count) {
        loops = count;
        return shared_from_this();
    }
    // Real time instead of game time: keeps running while the game is paused.
    std::shared_ptr<Tween> SetUnscaled(bool value = true) {
        unscaled = value;
        return shared_from_this();
    }
    // A tween that is not killed on completion can be restarted later.
    std::shared_ptr<Tween> SetAutoKill(bool value) {
        autoKill = value;
        return shared_from_this();
    }
    std::shared_ptr<Tween> OnComplete(Callback callback) {
        onComplete = std::move(callback);
        return shared_from_this();
    }
    std::shared_ptr<Tween> OnUpdate(Callback callback) {
        onUpdate = std::move(callback);
        return shared_from_this();
    }
    // The tween dies quietly once this object is gone.
    std::shared_ptr<Tween> SetTarget(Object* object);

    void Play();
    void Pause() { playing = false; }
    // Puts the start values back and plays from the beginning.
    void Restart();
    // Jumps to the end and runs the completion callback.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return playing && !killed; }
    bool IsComplete() const { return complete; }
    bool IsUnscaled() const { return unscaled; }
    // Of one round.
    float Duration() const { return duration; }
    float Elapsed() const { return elapsed; }
    float ElapsedPercentage() const { return duration > 0.0f ? elapsed / duration : 1.0f; }

    // Moves the tween on by `seconds`; the runner and sequences call it.
    void Advance(float seconds);

protected:
    explicit Tween(float seconds, Ease firstEase = Ease::OutQuad) : duration(seconds), ease(firstEase) {}
    void SetDuration(float seconds) { duration = seconds; }

    // Takes the start values.
    virtual void OnBegin() {}
    // Shows the value at the eased fraction (may leave [0, 1] for elastic and back eases).
    virtual void Apply(float /*eased*/) {}
    // Puts the start values back.
    virtual void OnRewind() {}

private:
    friend class Sequence;
    bool TargetGone() const { return hasTarget && !target; }
    // Shows the tween at `position` seconds into the round.
    void Render(float position);
    void Finish();
    void Rewind();

    float duration;
    float elapsed = 0.0f;
    Ease ease;
    int loops = 1;
    int loopsDone = 0;
    bool unscaled = false;
    bool autoKill = true;
    bool playing = true;
    bool begun = false;
    bool complete = false;
    bool killed = false;
    bool hasTarget = false;
    Ref<Object> target;
    Callback onComplete;
    Callback onUpdate;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace dh
