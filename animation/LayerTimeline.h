#pragma once

#include <string>
#include <vector>

#include "animation/KeyframeObjectTransform.h"
#include "animation/LibrarySprites.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// One layer of a curve clip: the keyframes of one renderer of the rig and the curves built
// from them (times in seconds, positions in world units, one sprite-index key per frame).
struct LayerTimeline {
    LayerTimeline() = default;
    explicit LayerTimeline(std::string name) : name(std::move(name)) {}

    std::string name;
    std::vector<KeyframeObjectTransform> frames;  // ascending frame
    AnimationCurve curveRotation;
    AnimationCurve curveX;
    AnimationCurve curveY;
    AnimationCurve curveSprite;

    // Rebuilds the four curves; a layer without keyframes keeps its old curves.
    void UpdateCurve(int frameRate, float pixelPerUnit, const std::vector<LibrarySprites>& library);

    // The first entry named `entryName`, or an empty one.
    static LibrarySprites GetLibrarySprite(const std::string& entryName, const std::vector<LibrarySprites>& library);
    // To thousandths, exact halves going to the even neighbour: 0.0625 -> 0.062.
    static float Round(float value);

    static void Reflect(RecordFields<LayerTimeline>& f);
};

}  // namespace dh
