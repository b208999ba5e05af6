#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "animation/AnimationSprite.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

// Flip-book animation of the sprite renderer on its own object: named sequences played
// forwards or backwards at a frame rate, once or looped. Frames given to the Goto
// methods count from 1. The frame shown lags the playhead by one update.
class AnimatorSprite : public Behaviour {
public:
    std::string initialAnimation;
    bool playStart = true;
    std::vector<AnimationSprite> animations;
    float timeScale = 1.0f;
    std::int32_t speed = 30;  // frames per second
    bool reverse = false;
    bool loop = true;
    AnimationSprite currentAnimation;
    float _currentFrame = 0.0f;
    bool _playing = false;
    AnimationSprite tempAnimation;  // last result of GetTotalFrames
    std::int32_t preSetFrame = 0;   // index last written to the renderer

    int CurrentFrame() const { return preSetFrame + 1; }
    bool IsPlaying() const { return _playing; }
    int TotalFrames() const { return currentAnimation.FrameCount(); }
    SpriteRenderer* Render();

    void SwitchAnimation(const std::string& name, bool saveFrame);
    void SwitchAnimation(const std::string& name) { SwitchAnimation(name, false); }
    void SwitchRandomAnimation();
    void SwitchNextAnimation();
    AnimationSprite GetAnimationSprite(const std::string& name) const;
    int GetTotalFrames(const std::string& name);

    void Play();
    void Play(const std::string& nameAnimation);
    void Stop();
    void GotoAndStop(int aFrame);
    void GotoAndPlay(int aFrame);
    // Makes current the (last) animation holding `sprite`, at that sprite, and plays.
    void GotoAndPlay(Sprite* sprite);
    void PlayRandomFrame() { PlayRandomFrame(TotalFrames()); }
    void PlayRandomFrame(int totalFrames);
    void PlayRandomFrame(int start, int totalFrames);
    void StopRandomFrame() { StopRandomFrame(TotalFrames()); }
    void StopRandomFrame(int totalFrames);
    void StopRandomFrame(int start, int totalFrames);

    // One timed step; the flag does not change the step.
    void NextFrame(bool useSpeed);
    void PrevFrame(bool useSpeed);
    // One whole-frame step.
    void NextFrame();
    void PrevFrame();

    // Shows frame `frame` (0-based) of the current animation unless that very sprite was the
    // last one written: a repeated index of the same animation is skipped, a new animation
    // at the old index is shown.
    virtual void SetFrame(int frame);

    static void Reflect(TypeBuilder<AnimatorSprite>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void StepForward(float frames);
    void StepBackward(float frames);
    float TimedStep() const;
    // Index of the 1-based `aFrame`, kept inside the animation.
    int FrameIndex(int aFrame) const;

    Ref<SpriteRenderer> _render;
    Ref<Sprite> _shownSprite;  // sprite last written to the renderer
};

}  // namespace dh
