#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "animation/FrameNameLabel.h"
#include "animation/LayerTimeline.h"
#include "animation/LibrarySprites.h"
#include "platform/core/DataAsset.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Sprite;

// A cut-out animation: named layers of keyframes on one timeline, the sprite library they
// draw from and named frame ranges. Shared by every animator that plays it.
class AnimationCurveClip : public DataAsset {
public:
    std::int32_t frameRate = 30;
    std::int32_t totalFrames = 0;  // highest keyframe of all layers
    float pixelPerUnit = 50.0f;
    std::vector<LayerTimeline> layers;
    std::vector<LibrarySprites> library;
    std::vector<FrameNameLabel> frameLabels;

    // Seconds, to thousandths.
    float TotalTime() const;

    // startFrame of the first label so named; 0 without one.
    std::int32_t GetIdFrame(const std::string& keyframeName) const;
    // End of the first label so named, cut to totalFrames (and stored so); totalFrames
    // when the label has no end of its own or there is no such label.
    std::int32_t GetIdLastFrame(const std::string& keyframeName);
    bool HasKeyframe(const std::string& keyframeName) const;
    // The sprite the layer shows at `frame`, or null.
    Sprite* GetLibrarySprite(int layerIndex, int frame) const;

    // Authoring: replace the layers, or change the timeline's rate and scale; both rebuild
    // every curve.
    void SetKeyframe(std::vector<LayerTimeline> newLayers);
    void SetFrameRate(std::int32_t newFrameRate, float newPixelPerUnit);
    // Clips stored with keyframes only get their curves built once, on first use.
    void BuildMissingCurves();

    static void Reflect(TypeBuilder<AnimationCurveClip>& t);
};

}  // namespace dh
