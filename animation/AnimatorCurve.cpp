/*
 * Drives a rig from a clip by moving a fractional playhead between two frame bounds and posing
 * each renderer at the whole frame below it. Switching a clip or range sets the bounds first, then
 * calls SetFrame, which clamps to them, derives the curve time and hands each renderer to
 * PoseRenderer. Callers store the frame SetFrame returns as the new playhead, so playhead and pose
 * agree after a jump. Play state is kept apart from the range.
 */
#include "animation/AnimatorCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimatorCurve::Reflect(TypeBuilder<AnimatorCurve>& t) {
    t.Field("clip", &AnimatorCurve::clip)
        .Field("playStart", &AnimatorCurve::playStart)
        .Field("loop", &AnimatorCurve::loop)
        .Field("timeScale", &AnimatorCurve::timeScale)
        .Field("currentAnimation", &AnimatorCurve::currentAnimation)
        .Field("frameTime", &AnimatorCurve::frameTime)
        .Field("objects", &AnimatorCurve::objects)
        .Method("Play", &AnimatorCurve::Play)
        .Method("Stop", &AnimatorCurve::Stop)
        .Method("GotoAndStop", &AnimatorCurve::GotoAndStop)
        .Method("GotoAndPlay", &AnimatorCurve::GotoAndPlay)
        .Method("SwitchRange", &AnimatorCurve::SwitchRange)
        .Method("NextFrame", &AnimatorCurve::NextFrame)
        .Method("SetRenderActive", &AnimatorCurve::SetRenderActive);
}

// A playhead at 17.6 in a range starting at 10 gives 7.
int AnimatorCurve::CurrentFrame() const { return Mathf::FloorToInt(frameTime) - startFrameClip; }
int AnimatorCurve::TotalFrames() const { return lastFrameClip - startFrameClip; }
int AnimatorCurve::FrameTimeline() const { return Mathf::FloorToInt(frameTime); }

void AnimatorCurve::Awake() {
    // Curves have to exist before the first pose, which the range calls below make at once.
    if (clip) clip->BuildMissingCurves();
    // Set before SwitchRange, which reads it to decide between Play and Stop.
    isPlaying = playStart;
    if (currentAnimation.empty()) ResetAnimationRange(0);
    else SwitchRange(currentAnimation);
}

void AnimatorCurve::Update() {
    // At 30 frames per second and timeScale 1, a delta of 0.02 s moves the playhead 0.6 frames.
    if (isPlaying) Advance(Time::deltaTime * static_cast<float>(clip ? clip->frameRate : 0) * timeScale);
}

void AnimatorCurve::Play() {
    playStart = true;
    // A range ending at frame 0 or 1 stays still, and so does an animator whose range was set
    // without a clip.
    isPlaying = lastFrameClip > 1;
}

void AnimatorCurve::Stop() {
    // Play and Stop overwrite playStart, so after either call it holds the latest request, not the
    // configured start value.
    playStart = false;
    isPlaying = false;
}

void AnimatorCurve::GotoAndStop(int aFrame) {
    // The argument is an offset from the range start, counted from 0: 5 in a range starting at 10
    // shows frame 15.
    frameTime = static_cast<float>(SetFrame(startFrameClip + aFrame));
    Stop();
}

void AnimatorCurve::GotoAndPlay(int aFrame) {
    frameTime = static_cast<float>(SetFrame(startFrameClip + aFrame));
    Play();
}

void AnimatorCurve::SwitchRange(const std::string& keyframe) {
    const bool wasPlaying = isPlaying;
    // An unknown label gives start 0 and the clip's totalFrames as end, so the whole clip plays,
    // though currentAnimation still holds the requested name.
    startFrameClip = clip ? clip->GetIdFrame(keyframe) : 0;
    lastFrameClip = clip ? clip->GetIdLastFrame(keyframe) : 0;
    currentAnimation = keyframe;
    frameTime = static_cast<float>(SetFrame(startFrameClip));
    if (wasPlaying) Play();
    else Stop();
}

// Leaves isPlaying as it was, unlike SwitchRange, which goes through Play or Stop.
void AnimatorCurve::ResetAnimationRange(int frame) {
    startFrameClip = 0;
    lastFrameClip = clip ? clip->totalFrames : 0;
    currentAnimation.clear();
    frameTime = static_cast<float>(SetFrame(frame));
}

void AnimatorCurve::SwitchClip(AnimationCurveClip* newClip, int frame) {
    clip = newClip;
    if (clip) clip->BuildMissingCurves();
    ResetAnimationRange(frame);
}

void AnimatorCurve::SwitchClip(AnimationCurveClip* newClip, const std::string& animation, int) {
    clip = newClip;
    if (clip) clip->BuildMissingCurves();
    SwitchRange(animation);
}

void AnimatorCurve::NextFrame() { Advance(1.0f); }

// In a range 10 to 20, a playhead at 19.7 moved by 0.6 reaches 20.3. Looping sends it to exactly
// 10, dropping the excess, so frames 10 to 19 are what the loop shows; without looping it stops
// and holds frame 20.
void AnimatorCurve::Advance(float frames) {
    frameTime += frames;
    if (frameTime < static_cast<float>(lastFrameClip)) {
        SetFrame(Mathf::FloorToInt(frameTime));
    } else if (loop) {
        frameTime = static_cast<float>(SetFrame(startFrameClip));
    } else {
        Stop();
        frameTime = static_cast<float>(SetFrame(lastFrameClip));
    }
}

void AnimatorCurve::SetRenderActive(bool value) {
    // The animator's own object is left out, as it carries this component.
    for (const Ref<SpriteRenderer>& r : objects)
        if (r && &r->GetGameObject() != &GetGameObject()) r->GetGameObject().SetActive(value);
}

int AnimatorCurve::SetFrame(int frame) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    frame = std::clamp(frame, startFrameClip, std::max(startFrameClip, lastFrameClip));
    if (!clip) return frame;
    const auto rate = static_cast<float>(clip->frameRate);
    // Set before the renderers are posed, since PoseRenderer reads it. The upper limit is rounded
    // like TotalTime: 100 frames at 30 end at 3.333 s, not 3.3333.
    timeFrame = std::clamp(static_cast<float>(frame) / rate, 0.0f,
                           LayerTimeline::Round(static_cast<float>(clip->totalFrames) / rate));
    for (const Ref<SpriteRenderer>& r : objects)
        if (r) PoseRenderer(*r, frame);
    return frame;
}

void AnimatorCurve::PoseRenderer(SpriteRenderer& renderer, int frame) const {
    GameObject& target = renderer.GetGameObject();
    const auto& layers = clip->layers;
    const auto layer = std::find_if(layers.begin(), layers.end(),
                                    [&](const LayerTimeline& l) { return l.name == target.Name(); });
    // An object with no layer of its name is hidden, and its transform and sprite stay as they
    // were.
    if (layer == layers.end()) {
        if (target.ActiveSelf()) target.SetActive(false);
        return;
    }
    if (&target != &GetGameObject()) {
        // Visible from the layer's first key to its last, both included: keys from 5 to 12 show it
        // on frames 5 through 12. A layer without keys hides it.
        const bool inLayer = !layer->frames.empty() && layer->frames.front().frame <= frame &&
                             frame <= layer->frames.back().frame;
        target.SetActive(inLayer);
    }
    Transform& t = target.GetTransform();
    t.SetLocalRotation(layer->curveRotation.Evaluate(timeFrame));
    t.SetLocalPosition({layer->curveX.Evaluate(timeFrame), layer->curveY.Evaluate(timeFrame), 0.0f});
    renderer.sprite = clip->GetLibrarySprite(static_cast<int>(layer - layers.begin()), frame);
}

}  // namespace dh
