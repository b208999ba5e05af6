/*
 * Plays named sprite sequences by stepping a fractional, 0-based playhead over a copy of the
 * current sequence. Update turns elapsed time into a step and hands it to StepForward or
 * StepBackward, which also serve the manual frame methods. Switching an animation swaps the copy
 * and then goes through GotoAndPlay or GotoAndStop, so the new sprite appears at once. All display
 * ends in the virtual SetFrame, which a subclass can extend, and preSetFrame records the index for
 * others to read.
 */
#include "animation/AnimatorSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimatorSprite::Reflect(TypeBuilder<AnimatorSprite>& t) {
    using Self = AnimatorSprite;
    t.Field("initialAnimation", &Self::initialAnimation)
        .Field("playStart", &Self::playStart)
        .Field("animations", &Self::animations)
        .Field("timeScale", &Self::timeScale)
        .Field("speed", &Self::speed)
        .Field("reverse", &Self::reverse)
        .Field("loop", &Self::loop)
        .Method("SwitchAnimation", static_cast<void (Self::*)(const std::string&)>(&Self::SwitchAnimation))
        .Method("SwitchRandomAnimation", &Self::SwitchRandomAnimation)
        .Method("SwitchNextAnimation", &Self::SwitchNextAnimation)
        .Method("Play", static_cast<void (Self::*)()>(&Self::Play))
        .Method("Stop", &Self::Stop)
        .Method("GotoAndStop", &Self::GotoAndStop)
        .Method("GotoAndPlay", static_cast<void (Self::*)(int)>(&Self::GotoAndPlay))
        .Method("PlayRandomFrame", static_cast<void (Self::*)()>(&Self::PlayRandomFrame))
        .Method("StopRandomFrame", static_cast<void (Self::*)()>(&Self::StopRandomFrame))
        .Method("NextFrame", static_cast<void (Self::*)()>(&Self::NextFrame))
        .Method("PrevFrame", static_cast<void (Self::*)()>(&Self::PrevFrame));
}

SpriteRenderer* AnimatorSprite::Render() {
    // Fetched on demand, so SetFrame also works before Awake has run; a failed lookup is tried
    // again on the next call.
    if (!_render) _render = GetComponent<SpriteRenderer>();
    return _render.Get();
}

void AnimatorSprite::Awake() {
    Render();
    _currentFrame = 0.0f;
    // Set before the switch below, which carries on playing or stays stopped according to this
    // flag.
    _playing = playStart;
    if (!initialAnimation.empty()) SwitchAnimation(initialAnimation);
}

void AnimatorSprite::Update() {
    if (!_playing) return;
    if (reverse) StepBackward(TimedStep());
    else StepForward(TimedStep());
}

// 0.02 s at speed 30 and timeScale 1 gives a step of 0.6 frames.
float AnimatorSprite::TimedStep() const { return Time::deltaTime * static_cast<float>(speed) * timeScale; }

void AnimatorSprite::SwitchAnimation(const std::string& name, bool saveFrame) {
    // Asking for the animation already current skips the search but still restarts it, unless
    // saveFrame is set.
    if (name != currentAnimation.name) {
        const auto found = std::find_if(animations.begin(), animations.end(),
                                        [&](const AnimationSprite& a) { return a.name == name; });
        if (found != animations.end()) {
            // This is a copy, so later edits to the animations list do not reach the running
            // sequence until another switch.
            currentAnimation = *found;
            initialAnimation = name;
        } else {
            // After the warning the old animation stays current, and the code below still
            // repositions it.
            Log::Warning("AnimatorSprite: Can't find animation \"" + name + "\"\n" + GetGameObject().Name());
        }
    }
    float p = _currentFrame;
    if (!saveFrame) p = _currentFrame = 0.0f;
    const int q = Mathf::RoundToInt(p);
    if (_playing) GotoAndPlay(q);
    else GotoAndStop(q);
}

void AnimatorSprite::SwitchRandomAnimation() {
    if (animations.empty()) return;
    // The pick can be the animation already current, which then restarts from its first frame.
    SwitchAnimation(animations[Random::Range(0, static_cast<int>(animations.size()))].name);
}

void AnimatorSprite::SwitchNextAnimation() {
    for (std::size_t i = 0; i < animations.size(); ++i) {
        // Finds the current entry by name and wraps: with 3 animations, index 2 is followed by 0.
        // If no entry has that name, nothing happens.
        if (animations[i].name != currentAnimation.name) continue;
        SwitchAnimation(animations[(i + 1) % animations.size()].name);
        return;
    }
}

AnimationSprite AnimatorSprite::GetAnimationSprite(const std::string& name) const {
    for (const AnimationSprite& a : animations)
        if (a.name == name) return a;
    // The empty record has no frames, so GetTotalFrames returns 0 for an unknown name.
    return {};
}

int AnimatorSprite::GetTotalFrames(const std::string& name) {
    tempAnimation = GetAnimationSprite(name);
    return tempAnimation.FrameCount();
}

void AnimatorSprite::Play() {
    playStart = true;
    // A sequence of one frame or none has nothing to step through, so it stays off.
    _playing = TotalFrames() > 1;
}

void AnimatorSprite::Play(const std::string& nameAnimation) {
    playStart = true;
    SwitchAnimation(nameAnimation, false);
    // Needed after the switch, which ends in Stop if the animator was not playing.
    _playing = TotalFrames() > 1;
}

void AnimatorSprite::Stop() {
    playStart = false;
    _playing = false;
}

// With 6 frames, 0 and 1 both give index 0 and 9 gives 5. An empty animation gives 0, which
// SetFrame then refuses.
int AnimatorSprite::FrameIndex(int aFrame) const { return std::clamp(aFrame - 1, 0, std::max(0, TotalFrames() - 1)); }

void AnimatorSprite::GotoAndStop(int aFrame) {
    const int index = FrameIndex(aFrame);
    // In AnimatorSpriteEvents this call runs callbacks. The playhead and stop state are written
    // afterwards, so they override what a callback set.
    SetFrame(index);
    _currentFrame = static_cast<float>(index);
    Stop();
}

void AnimatorSprite::GotoAndPlay(int aFrame) {
    const int index = FrameIndex(aFrame);
    SetFrame(index);
    _currentFrame = static_cast<float>(index);
    Play();
}

void AnimatorSprite::GotoAndPlay(Sprite* sprite) {
    bool found = false;
    for (const AnimationSprite& a : animations) {
        for (int i = 0; i < a.FrameCount(); ++i) {
            if (!sprite || a.frames[i].Get() != sprite) continue;
            // The sequence has to be current before SetFrame, which takes its index from it.
            currentAnimation = a;
            initialAnimation = a.name;
            _currentFrame = static_cast<float>(i);
            SetFrame(i);
            Play();
            found = true;
            // Leaves just the inner loop, so later animations are searched too. Each match is
            // shown in turn, and the last one remains.
            break;
        }
    }
    // A null sprite matches nothing and ends here with an empty name in the message.
    if (!found) Log::Warning("Анимация не найдена, со спрайтом: " + (sprite ? sprite->Name() : std::string()));
}

void AnimatorSprite::PlayRandomFrame(int totalFrames) {
    // With totalFrames 8, a random 0.3 gives ceil(2.4) = 3, which is index 2.
    GotoAndPlay(Mathf::CeilToInt(Random::Value() * static_cast<float>(totalFrames)));
}

void AnimatorSprite::PlayRandomFrame(int start, int totalFrames) {
    // The start shifts the result: start 4 with totalFrames 3 gives frames 5 to 7, or 4 when the
    // random value is exactly 0.
    GotoAndPlay(start + Mathf::CeilToInt(Random::Value() * static_cast<float>(totalFrames)));
}

void AnimatorSprite::StopRandomFrame(int totalFrames) {
    GotoAndStop(Mathf::CeilToInt(Random::Value() * static_cast<float>(totalFrames)));
}

void AnimatorSprite::StopRandomFrame(int start, int totalFrames) {
    GotoAndStop(start + Mathf::CeilToInt(Random::Value() * static_cast<float>(totalFrames)));
}

void AnimatorSprite::NextFrame(bool) { StepForward(TimedStep()); }
void AnimatorSprite::PrevFrame(bool) { StepBackward(TimedStep()); }
void AnimatorSprite::NextFrame() { StepForward(1.0f); }
void AnimatorSprite::PrevFrame() { StepBackward(1.0f); }

// Shows the frame under the playhead, then moves it. With 3 frames and whole steps, successive
// calls from 0 show 0, 1 and 2 and leave the playhead at 3; the call after that wraps to 0 or
// stops.
void AnimatorSprite::StepForward(float frames) {
    const auto n = static_cast<float>(TotalFrames());
    if (_currentFrame < n) {
        SetFrame(Mathf::FloorToInt(_currentFrame));
        // Capped at the frame count, so a large step ends at the boundary and the wrap or stop
        // waits for the next call.
        _currentFrame = std::min(_currentFrame + frames, n);
    } else if (loop) {
        _currentFrame = 0.0f;
        SetFrame(0);
    } else {
        // Stopping comes before SetFrame, so a callback run by the last frame can start playback
        // again without being undone.
        Stop();
        SetFrame(TotalFrames() - 1);
    }
}

void AnimatorSprite::StepBackward(float frames) {
    if (_currentFrame > 0.0f) {
        SetFrame(Mathf::FloorToInt(_currentFrame));
        _currentFrame = std::max(_currentFrame - frames, 0.0f);
    } else if (loop) {
        // Wraps to the last valid index rather than to the count, because this playhead is shown
        // on the next call before it moves.
        _currentFrame = static_cast<float>(TotalFrames() - 1);
        SetFrame(TotalFrames() - 1);
    } else {
        Stop();
        SetFrame(0);
    }
}

void AnimatorSprite::SetFrame(int frame) {
    // Also turns away each index of an empty animation, including the -1 that the steppers pass
    // then.
    if (frame < 0 || frame >= TotalFrames()) return;
    Sprite* sprite = currentAnimation.frames[frame].Get();
    // Comparing the index alone would keep the old animation's sprite after a switch, and
    // the renderer is asked too, since an effect may have cleared it to hide itself.
    SpriteRenderer* r = Render();
    // A frame with a null sprite fails this test, so it is written again on each call.
    if (frame == preSetFrame && _shownSprite && _shownSprite.Get() == sprite && (!r || r->sprite.Get() == sprite))
        return;
    if (r) r->sprite = sprite;
    _shownSprite = sprite;
    // Recorded even without a renderer, since CurrentFrame and AnimatorSynch read it.
    preSetFrame = frame;
}

}  // namespace dh
