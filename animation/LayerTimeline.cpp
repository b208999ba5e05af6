/*
 * Turns a layer's keyframes into four curves. Rotation and position get one key per keyframe,
 * while the sprite index is stepped through every frame, because it can change between keyframes.
 * Times and values pass through Round, except the sprite index, which is whole already.
 */
#include "animation/LayerTimeline.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void LayerTimeline::Reflect(RecordFields<LayerTimeline>& f) {
    f.Field("name", &LayerTimeline::name)
        .Field("frames", &LayerTimeline::frames)
        .Field("curveRotation", &LayerTimeline::curveRotation)
        .Field("curveX", &LayerTimeline::curveX)
        .Field("curveY", &LayerTimeline::curveY)
        .Field("curveSprite", &LayerTimeline::curveSprite);
}

float LayerTimeline::Round(float value) { return std::nearbyint(value * 1000.0f) / 1000.0f; }

LibrarySprites LayerTimeline::GetLibrarySprite(const std::string& entryName,
                                               const std::vector<LibrarySprites>& library) {
    for (const LibrarySprites& entry : library)
        if (entry.name == entryName) return entry;
    return {};
}

void LayerTimeline::UpdateCurve(int frameRate, float pixelPerUnit, const std::vector<LibrarySprites>& library) {
    if (frames.empty()) {
        Log::Warning("LayerTimeline: пустой список кадров в слое <" + name + ">");
        return;
    }
    // Cleared only after the empty check, so that an empty layer keeps its old curves.
    curveRotation.ClearKeys();
    curveX.ClearKeys();
    curveY.ClearKeys();
    curveSprite.ClearKeys();
    const auto rate = static_cast<float>(frameRate);
    for (const KeyframeObjectTransform& k : frames) {
        const float t = Round(static_cast<float>(k.frame) / rate);
        curveRotation.AddKey(t, Round(k.rotation));
        curveX.AddKey(t, Round(k.x / pixelPerUnit));
        curveY.AddKey(t, Round(k.y / pixelPerUnit));
    }

    KeyframeObjectTransform working(0, 0.0f, 0.0f, 0.0f);
    int sprite = 0;
    // Relies on ascending order: the last element sets the length.
    const int last = frames.back().frame;
    for (int j = 0; j <= last; ++j) {
        // If two keyframes share a frame, the first one decides the sprite.
        const auto at = std::find_if(frames.begin(), frames.end(), [j](const auto& k) { return k.frame == j; });
        if (at != frames.end()) {
            working = *at;
            sprite = working.frameSprite;
        } else if (working.loop != ModeLoop::SingleFrame) {
            // With 3 sprites and index 1, both modes go to 2; then PlayOnce stays at 2 and Loop
            // returns to 0. An unknown library name counts as no sprites.
            const int count = static_cast<int>(GetLibrarySprite(working.libraryName, library).sprites.size());
            // An entry without sprites has no index to run through.
            if (count > 0)
                sprite = working.loop == ModeLoop::PlayOnce ? std::min(sprite + 1, count - 1) : (sprite + 1) % count;
        }
        curveSprite.AddKey(Round(static_cast<float>(j) / rate), static_cast<float>(sprite));
    }
}

}  // namespace dh
