#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"

struct Mix_Chunk;

namespace dh {

// A decoded sound, shared by every source that plays it. Loaded by the asset store from
// "sounds/NAME" (assets/sounds/NAME.wav or .ogg). A clip that could not be read is
// silence: zero length, nothing to play.
class AudioClip : public Object {
public:
    AudioClip() = default;
    AudioClip(std::string name, Mix_Chunk* chunk, float length);
    ~AudioClip() override;

    // The file's base name ("shot" for sounds/shot).
    const std::string& Name() const { return name; }
    // Seconds; 0 for silence.
    float Length() const { return length; }
    bool IsSilent() const { return length <= 0.0f; }
    // The decoded samples, or null while no device is open.
    Mix_Chunk* Chunk() const { return chunk; }

    // The asset store's loader for the "sounds" folder.
    static std::unique_ptr<Object> Load(const std::string& assetName, const std::string& path);

private:
    std::string name;
    Mix_Chunk* chunk = nullptr;
    float length = 0.0f;
};

}  // namespace dh
