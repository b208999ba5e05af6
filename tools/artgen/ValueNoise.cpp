/*
 * Hashes lattice points to repeatable values, blends the four around a position, and sums finer
 * layers of that blend. Nothing changes after construction, so results depend only on the seed and
 * the coordinates.
 */
#include "tools/artgen/ValueNoise.h"

#include <cmath>

namespace dh::artgen {
namespace {

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float ValueNoise::Lattice(int x, int y) const {
    // Casting to unsigned makes negative coordinates wrap predictably. Hashing y before mixing in
    // x keeps (1, 2) and (2, 1) distinct.
    const std::uint32_t h = Hash(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                                 Hash(static_cast<std::uint32_t>(y) + seed));
    // A float holds 24 bits exactly, so both 0 and 1 can occur.
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

float ValueNoise::Sample(float x, float y) const {
    // Floor, not truncation, puts -0.25 in cell -1 at fraction 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise::Fractal(float x, float y, int octaves) const {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += Sample(x, y) * weight;
        total += weight;
        x = x * 2.0f + 17.3f;
        y = y * 2.0f + 5.1f;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.875 in total; dividing restores 0..1. Octaves must be at least 1.
    return sum / total;
}

}  // namespace dh::artgen
