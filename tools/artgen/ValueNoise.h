#pragma once

#include <cstdint>

namespace dh::artgen {

// Smooth value noise from an integer hash: the same seed gives the same field on every
// machine, unlike the standard library's distributions.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed(seed) {}

    // 0..1 at a lattice point.
    float Lattice(int x, int y) const;
    // 0..1, smooth between lattice points one unit apart.
    float Sample(float x, float y) const;
    // Sum of `octaves` samples, each twice as fine and half as strong; 0..1.
    float Fractal(float x, float y, int octaves) const;

private:
    std::uint32_t seed;
};

}  // namespace dh::artgen
