#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Bitmap.h"

namespace dh::artgen {

// How the game places a sprite: the pivot as a fraction of the picture from its lower left
// corner, pixels per world unit, and the nine-slice border in pixels (left, bottom, right, top).
struct SpriteSettings {
    Vec pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::vector<float> border;
};

// Writes each finished picture as NAME.png with its settings as NAME.json beside it.
class SpriteWriter {
public:
    explicit SpriteWriter(std::string directory) : directory(std::move(directory)) {}

    // False, with the reason in Error(), when a file cannot be written.
    bool Write(const std::string& name, const Bitmap& picture, const SpriteSettings& settings = {});
    // Pivot given as a pixel of the picture (rows from the top).
    bool WriteWithPivotPixel(const std::string& name, const Bitmap& picture, Vec pivotPixel);

    const std::vector<std::string>& Written() const { return written; }
    const std::string& Error() const { return error; }

private:
    std::string directory;
    std::vector<std::string> written;
    std::string error;
};

}  // namespace dh::artgen
