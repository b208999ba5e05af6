#pragma once

#include <string>
#include <string_view>

namespace dh {

// A named set of sources ("Music", "Sound", "UISound") muted or turned down together.
// Sources name their group; a group exists from its first mention.
class SoundGroup {
public:
    static constexpr std::string_view music = "Music";

    explicit SoundGroup(std::string name) : name(std::move(name)) {}

    static SoundGroup& Get(std::string_view name);
    // Null when no one has mentioned the group yet.
    static SoundGroup* Find(std::string_view name);

    const std::string& Name() const { return name; }
    // What a member's volume is multiplied by.
    float Gain() const { return mute ? 0.0f : volume; }

    bool mute = false;
    float volume = 1.0f;

private:
    std::string name;
};

}  // namespace dh
