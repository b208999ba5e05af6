/*
 * Packs the hole vectors of materials into rows of bytes on the CPU, then copies them into one GL
 * texture. A frame runs Clear, then Add for each material, then Upload. Add hands back the row
 * index to store with the sprite, and Height is settled only by Upload, so read it afterwards.
 * Clear resets just the row count, so the byte buffer and the texture are reused from frame to
 * frame.
 */
#include "platform/render/HoleTable.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace dh {
namespace {

constexpr int holeTableFirstHeight = 64;
constexpr int holeTableLargestHeight = 4096;

// Built once on first use, so Add makes no strings per sprite; index 0 is "PositionHole1".
const std::array<std::string, Shader::holeSlotCount>& SlotNames() {
    static const auto names = [] {
        std::array<std::string, Shader::holeSlotCount> n;
        for (int i = 0; i < Shader::holeSlotCount; ++i)
            n[static_cast<std::size_t>(i)] = "PositionHole" + std::to_string(i + 1);
        return n;
    }();
    return names;
}

void Put24(std::uint8_t* out, std::uint32_t q) {
    out[0] = static_cast<std::uint8_t>(q >> 16);
    out[1] = static_cast<std::uint8_t>(q >> 8);
    out[2] = static_cast<std::uint8_t>(q);
    out[3] = 255;
}

// Rounds to the nearest step and clamps before the cast, since converting an out-of-range double
// to an integer is undefined.
std::uint32_t Quantize(float value, float lowest, float steps, std::uint32_t largest) {
    const double q = std::floor((static_cast<double>(value) - lowest) * steps + 0.5);
    if (!(q >= 0.0)) return 0;  // also NaN
    return static_cast<std::uint32_t>(std::min(q, static_cast<double>(largest)));
}

}  // namespace

// A row must hold every slot, or the copy in Add would run into the next row.
static_assert(Shader::holeSlotCount * HoleTable::texelsPerSlot <= HoleTable::width);

HoleTable::HoleTable(int maxTextureSize) : largestHeight(std::min(holeTableLargestHeight, maxTextureSize)) {}

HoleTable::~HoleTable() {
    if (texture) glDeleteTextures(1, &texture);
}

// For example, u = 0.5 gives (0.5 + 128) * 65536 = 0x808000, stored as bytes 128, 128, 0. A slot
// with w below 0.5 stays all zero, which reads as unused.
std::array<std::uint8_t, 12> HoleTable::Encode(const Vector4& slot) {
    std::array<std::uint8_t, 12> out{};
    if (slot.w < 0.5f) return out;
    Put24(out.data(), Quantize(slot.x, -uvRange, uvSteps, 0xFFFFFF));
    Put24(out.data() + 4, Quantize(slot.y, -uvRange, uvSteps, 0xFFFFFF));
    // fmod keeps the sign, so -90 becomes 270 here and is stored as 0xC000.
    float degrees = std::fmod(slot.z, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    const std::uint32_t angle = Quantize(degrees, 0.0f, 65536.0f / 360.0f, 0xFFFF);
    out[8] = static_cast<std::uint8_t>(angle >> 8);
    out[9] = static_cast<std::uint8_t>(angle);
    out[10] = 255;  // used
    out[11] = 255;
    return out;
}

int HoleTable::Add(const Material& material) {
    const auto& vectors = material.Vectors();
    std::array<const Vector4*, Shader::holeSlotCount> slots{};
    bool any = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto it = vectors.find(SlotNames()[i]);
        if (it == vectors.end()) continue;
        slots[i] = &it->second;
        any = any || it->second.w >= 0.5f;
    }
    if (!any || rows >= largestHeight) return -1;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t needed = (static_cast<std::size_t>(rows) + 1) * rowBytes;
    if (data.size() < needed) data.resize(needed * 2);
    std::uint8_t* row = data.data() + static_cast<std::size_t>(rows) * rowBytes;
    // The row may still hold bytes from before the last Clear, and slots skipped below must read
    // as unused.
    std::fill_n(row, rowBytes, std::uint8_t{0});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        const auto texels = Encode(*slots[i]);
        std::copy(texels.begin(), texels.end(), row + i * texelsPerSlot * 4);
    }
    return rows++;
}

unsigned HoleTable::Upload() {
    // Starts from the current height, so the texture never shrinks; 100 rows double 64 to 128.
    height = std::max(textureHeight, holeTableFirstHeight);
    while (height < rows && height < largestHeight) height *= 2;
    height = std::min(height, largestHeight);
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (height != textureHeight) {
        // Blending neighbouring texels would mix bytes of separate numbers, and the default
        // minifying filter needs mipmaps this texture lacks.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        textureHeight = height;
    }
    if (rows > 0) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
    }
    return texture;
}

}  // namespace dh
