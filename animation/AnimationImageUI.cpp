/*
 * Steps a fractional playhead through a list of sprites and writes the one under it to the Image
 * found in Awake. Update moves the playhead by speed and frame time, the Goto and random methods
 * place it directly, and both show their result through SetFrame, which filters out bad and
 * repeated indices.
 */
#include "animation/AnimationImageUI.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimationImageUI::Reflect(TypeBuilder<AnimationImageUI>& t) {
    using Self = AnimationImageUI;
    t.Field("playStart", &Self::playStart)
        .Field("speed", &Self::speed)
        .Field("reverse", &Self::reverse)
        .Field("useTimeScale", &Self::useTimeScale)
        .Field("loop", &Self::loop)
        .Field("frames", &Self::frames)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("GotoAndStop", &Self::GotoAndStop)
        .Method("GotoAndPlay", &Self::GotoAndPlay)
        .Method("PlayRandomFrame", &Self::PlayRandomFrame)
        .Method("StopRandomFrame", &Self::StopRandomFrame);
}

void AnimationImageUI::Awake() {
    image = GetComponent<Image>();
    curFrame = 0.0f;
    isPlaying = playStart;
    // A speed of 30 at time scale 0.5 becomes 60, which the halved delta time brings back to 30
    // per real second. A zero scale is skipped to avoid the division.
    if (useTimeScale && Time::timeScale != 0.0f) speed /= Time::timeScale;
}

void AnimationImageUI::Update() {
    if (!isPlaying) return;
    const int n = TotalFrames();
    const float step = speed * Time::deltaTime;
    if (!reverse) {
        if (curFrame >= static_cast<float>(n)) {
            isPlaying = false;
            SetFrame(n - 1);
        } else {
            SetFrame(Mathf::FloorToInt(curFrame));
            curFrame += step;
        }
        // Wrapping in the same update keeps a looping playhead out of the stop branch above.
        if (loop && curFrame >= static_cast<float>(n)) curFrame = 0.0f;
    } else {
        if (curFrame <= 0.0f) {
            isPlaying = false;
            SetFrame(0);
        } else {
            // The step comes off before showing, because a wrapped playhead stands at n, one past
            // the last index.
            curFrame = std::max(curFrame - step, 0.0f);
            SetFrame(Mathf::FloorToInt(curFrame));
        }
        if (loop && curFrame <= 0.0f) curFrame = static_cast<float>(n);
    }
}

void AnimationImageUI::MovePlayhead(int aFrame) {
    // With 4 frames, 0 and 1 give index 0 and 9 gives 3. An empty list gives 0, which SetFrame
    // refuses.
    const int index = std::clamp(aFrame - 1, 0, std::max(0, TotalFrames() - 1));
    SetFrame(index);
    curFrame = static_cast<float>(index);
}

void AnimationImageUI::GotoAndStop(int aFrame) {
    MovePlayhead(aFrame);
    isPlaying = false;
}

void AnimationImageUI::GotoAndPlay(int aFrame) {
    MovePlayhead(aFrame);
    isPlaying = true;
}

void AnimationImageUI::PlayRandomFrame() {
    // With 4 frames, a random 0.3 gives ceil(1.2) = 2, index 1; an exact 0 is clamped to the first
    // frame.
    GotoAndPlay(Mathf::CeilToInt(Random::Value() * static_cast<float>(TotalFrames())));
}

void AnimationImageUI::StopRandomFrame() {
    GotoAndStop(Mathf::CeilToInt(Random::Value() * static_cast<float>(TotalFrames())));
}

void AnimationImageUI::SetFrame(int frame) {
    if (frame < 0 || frame >= TotalFrames() || frame == preSetFrame) return;
    if (image) image->sprite = frames[frame].Get();
    preSetFrame = frame;
}

}  // namespace dh
