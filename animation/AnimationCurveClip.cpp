/*
 * Answers timeline queries on a clip and keeps its layer curves in step with rate, scale and
 * library. Label lookups walk the list in order, so the first of two equal names wins. A sprite
 * lookup goes from the layer's governing key to a library entry by name, then lets the layer's
 * sprite curve pick the index, so curves have to be built beforehand.
 */
#include "animation/AnimationCurveClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimationCurveClip::Reflect(TypeBuilder<AnimationCurveClip>& t) {
    t.Field("frameRate", &AnimationCurveClip::frameRate)
        .Field("totalFrames", &AnimationCurveClip::totalFrames)
        .Field("pixelPerUnit", &AnimationCurveClip::pixelPerUnit)
        .Field("layers", &AnimationCurveClip::layers)
        .Field("library", &AnimationCurveClip::library)
        .Field("frameLabels", &AnimationCurveClip::frameLabels);
}

float AnimationCurveClip::TotalTime() const {
    return LayerTimeline::Round(static_cast<float>(totalFrames) / static_cast<float>(frameRate));
}

std::int32_t AnimationCurveClip::GetIdFrame(const std::string& keyframeName) const {
    for (const FrameNameLabel& label : frameLabels)
        if (label.name == keyframeName) return label.startFrame;
    return 0;
}

std::int32_t AnimationCurveClip::GetIdLastFrame(const std::string& keyframeName) {
    for (FrameNameLabel& label : frameLabels) {
        if (label.name != keyframeName) continue;
        // With totalFrames 40, a label 10 to 60 is stored and returned as 40, while one starting
        // at 12 with lastFrame 0 fails the next test and runs to 40 as well.
        label.lastFrame = std::min(label.lastFrame, totalFrames);
        return label.startFrame < label.lastFrame ? label.lastFrame : totalFrames;
    }
    return totalFrames;
}

bool AnimationCurveClip::HasKeyframe(const std::string& keyframeName) const {
    return std::any_of(frameLabels.begin(), frameLabels.end(),
                       [&](const FrameNameLabel& label) { return label.name == keyframeName; });
}

Sprite* AnimationCurveClip::GetLibrarySprite(int layerIndex, int frame) const {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(layers.size())) return nullptr;
    const LayerTimeline& layer = layers[layerIndex];
    if (layer.frames.empty()) return nullptr;
    // The governing key is the last one at or before the frame; ahead of the first key, the first
    // one governs. The early break relies on keys in ascending frame order.
    const KeyframeObjectTransform* governing = &layer.frames.front();
    for (const KeyframeObjectTransform& k : layer.frames) {
        if (k.frame > frame) break;
        governing = &k;
    }
    for (const LibrarySprites& entry : library) {
        if (entry.name != governing->libraryName) continue;
        if (entry.sprites.empty()) return nullptr;
        const float t = LayerTimeline::Round(static_cast<float>(frame) / static_cast<float>(frameRate));
        const int i = static_cast<int>(std::nearbyint(layer.curveSprite.Evaluate(t)));
        const int count = static_cast<int>(entry.sprites.size());
        // The double modulo wraps negative indices too: with 4 sprites, 5 gives 1 and -1 gives 3.
        return entry.sprites[((i % count) + count) % count].Get();
    }
    return nullptr;
}

void AnimationCurveClip::SetKeyframe(std::vector<LayerTimeline> newLayers) {
    layers = std::move(newLayers);
    totalFrames = 0;
    for (LayerTimeline& layer : layers) {
        // The curves are built from the clip's current library, rate and scale, so set those
        // before the layers.
        layer.UpdateCurve(frameRate, pixelPerUnit, library);
        for (const KeyframeObjectTransform& k : layer.frames) totalFrames = std::max(totalFrames, k.frame);
    }
}

void AnimationCurveClip::SetFrameRate(std::int32_t newFrameRate, float newPixelPerUnit) {
    // Keys stay on their frame numbers, so the duration changes: 60 frames last 2 s at 30 and 1 s
    // at 60.
    for (LayerTimeline& layer : layers) layer.UpdateCurve(newFrameRate, newPixelPerUnit, library);
    frameRate = newFrameRate;
    pixelPerUnit = newPixelPerUnit;
}

void AnimationCurveClip::BuildMissingCurves() {
    for (LayerTimeline& layer : layers)
        if (!layer.frames.empty() && layer.curveSprite.Length() == 0)
            layer.UpdateCurve(frameRate, pixelPerUnit, library);
}

}  // namespace dh
