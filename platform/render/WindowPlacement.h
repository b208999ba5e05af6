#pragma once

#include <optional>
#include <string>

namespace dh {

// Where the window was and how big, kept between starts in the player's data folder.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    static constexpr int minSide = 320;
    static constexpr int maxSide = 16384;

    // None when the file is missing; a broken or out-of-range file is logged and ignored.
    static std::optional<WindowPlacement> Read(const std::string& file);
    bool Write(const std::string& file) const;

    bool operator==(const WindowPlacement&) const = default;
};

}  // namespace dh
