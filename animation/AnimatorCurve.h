#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "animation/AnimationCurveClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

// Plays a curve clip, or one named frame range of it, on the renderers of a rig: each
// renderer follows the layer named like its object.
class AnimatorCurve : public Behaviour {
public:
    Ref<AnimationCurveClip> clip;
    bool playStart = true;
    bool loop = true;
    float timeScale = 1.0f;
    std::string currentAnimation;  // active label; empty for the whole clip
    float frameTime = 0.0f;        // playhead in frames on the clip's timeline
    std::vector<Ref<SpriteRenderer>> objects;
    bool isPlaying = false;
    std::int32_t startFrameClip = 0;
    std::int32_t lastFrameClip = 0;
    float timeFrame = 0.0f;  // seconds at which the curves were last read

    int CurrentFrame() const;   // frames since the range start
    int TotalFrames() const;    // length of the range
    int FrameTimeline() const;  // whole frame on the clip's timeline

    void Play();
    void Stop();
    void GotoAndStop(int aFrame);
    void GotoAndPlay(int aFrame);
    void SwitchRange(const std::string& keyframe);
    void ResetAnimationRange(int frame);
    void SwitchClip(AnimationCurveClip* newClip, int frame);
    // The playhead goes to the label's first frame; `frame` is not used.
    void SwitchClip(AnimationCurveClip* newClip, const std::string& animation, int frame);
    void NextFrame();
    void SetRenderActive(bool value);
    // Poses the rig at `frame` (kept inside the range) and returns the frame shown.
    int SetFrame(int frame);

    static void Reflect(TypeBuilder<AnimatorCurve>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    // Moves the playhead by `frames`, wrapping or stopping at the range end.
    void Advance(float frames);
    void PoseRenderer(SpriteRenderer& renderer, int frame) const;
};

}  // namespace dh
