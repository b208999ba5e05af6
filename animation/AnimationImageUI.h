#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace dh {

// The flip-book for a UI image on its own object. With useTimeScale the frame rate is
// divided once by the time scale in force when it starts, so it runs in real time.
class AnimationImageUI : public Behaviour {
public:
    bool playStart = true;
    float speed = 30.0f;  // frames per second
    bool reverse = false;
    bool useTimeScale = false;
    bool loop = true;
    std::vector<Ref<Sprite>> frames;
    Ref<Image> image;
    bool isPlaying = false;
    float curFrame = 0.0f;
    std::int32_t preSetFrame = 0;

    int CurrentFrame() const { return preSetFrame; }  // 0-based
    int TotalFrames() const { return static_cast<int>(frames.size()); }

    void Play() { isPlaying = true; }
    void Stop() { isPlaying = false; }
    void GotoAndStop(int aFrame);
    void GotoAndPlay(int aFrame);
    void PlayRandomFrame();
    void StopRandomFrame();
    void SetFrame(int frame);

    static void Reflect(TypeBuilder<AnimationImageUI>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    // Puts the playhead on the 1-based `aFrame`, kept inside the sequence.
    void MovePlayhead(int aFrame);
};

}  // namespace dh
