#include "gore/sprites/DecalStamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Mathf.h"
#include "platform/render/Texture2D.h"

namespace dh {

namespace {

const std::array<float, 256>& ByteToFloat() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return table;
}

// Rounds half away from zero, as lround does for these non-negative values.
std::uint8_t FloatToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// floor() of a finite value without a library call or a branch; from 2^23 on every float
// is whole already.
float FloorWhole(float v) {
    constexpr float whole = 8388608.0f;
    const float inRange = std::min(std::max(v, -whole), whole);
    const float t = static_cast<float>(static_cast<std::int32_t>(inRange));
    const float floored = t - (t > inRange ? 1.0f : 0.0f);
    return std::fabs(v) < whole ? floored : v;
}

// floor() of a value known to lie within ±2^23.
float FloorSmall(float v) {
    const float t = static_cast<float>(static_cast<std::int32_t>(v));
    return t - (t > v ? 1.0f : 0.0f);
}

Color ReadPixel(const std::uint8_t* p) {
    const auto& f = ByteToFloat();
    return {f[p[0]], f[p[1]], f[p[2]], f[p[3]]};
}

void WritePixel(std::uint8_t* p, Color c) {
    p[0] = FloatToByte(c.r);
    p[1] = FloatToByte(c.g);
    p[2] = FloatToByte(c.b);
    p[3] = FloatToByte(c.a);
}

// The known blends on bytes, two pixels at a time in 16-bit lanes (red, green, blue,
// alpha, red, ...), which the compiler keeps in vector registers. Each gives the byte its
// float form rounds to, for every input: n / 255 rounded is (n + 127) / 255, no float
// error comes near half a step, and for n + 127 up to 65407, (n + 1 + n / 256) / 256 is
// n / 255.
using TwoPixels = std::uint16_t __attribute__((vector_size(16)));
using TwoPixelBytes = std::uint8_t __attribute__((vector_size(8)));

constexpr TwoPixels alphaLanes = {0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};

TwoPixels Divide255(TwoPixels n) { return (n + 1 + (n >> 8)) >> 8; }

TwoPixels BlendBlood(TwoPixels tex, TwoPixels decal) {
    const TwoPixels a = __builtin_shufflevector(decal, decal, 3, 3, 3, 3, 7, 7, 7, 7);
    const TwoPixels mixed = Divide255(tex * (255 - a) + decal * a + 127);
    return (mixed & ~alphaLanes) | (tex & alphaLanes);
}

TwoPixels BlendHole(TwoPixels tex, TwoPixels decal) {
    const TwoPixels red = __builtin_shufflevector(decal, decal, 0, 0, 0, 0, 4, 4, 4, 4);
    return (tex & ~alphaLanes) | (Divide255(tex * red + 127) & alphaLanes);
}

TwoPixels BlendMultiply(TwoPixels tex, TwoPixels decal) {
    return (Divide255(tex * decal + 127) & ~alphaLanes) | (tex & alphaLanes);
}

using BlendTwo = TwoPixels (*)(TwoPixels tex, TwoPixels decal);

template <BlendTwo blend>
void BlendPair(std::uint8_t* pixels, const std::uint8_t* decal) {
    TwoPixelBytes tex{}, stamp{};
    std::memcpy(&tex, pixels, 8);
    std::memcpy(&stamp, decal, 8);
    const TwoPixels out = blend(__builtin_convertvector(tex, TwoPixels), __builtin_convertvector(stamp, TwoPixels));
    const auto bytes = __builtin_convertvector(out, TwoPixelBytes);
    std::memcpy(pixels, &bytes, 8);
}

#if defined(__SSE2__)
// Four pixels of a known blend at once in SSE2 registers: the same 16-bit lane formulas.
template <BlendTwo blend>
void BlendFour(std::uint8_t* pixels, const std::uint8_t* decal);

__m128i Divide255(__m128i n) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, _mm_set1_epi16(1)), _mm_srli_epi16(n, 8)), 8);
}

// Red, green and blue from `mixed`, alpha from `tex`.
__m128i KeepAlpha(__m128i mixed, __m128i tex) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_or_si128(_mm_andnot_si128(alpha, mixed), _mm_and_si128(alpha, tex));
}

template <>
void BlendFour<BlendBlood>(std::uint8_t* pixels, const std::uint8_t* decal) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tex = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i stamp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(decal));
    const auto half = [&](__m128i t, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(d, 0xFF), 0xFF);
        const __m128i n = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(t, _mm_sub_epi16(_mm_set1_epi16(255), a)), _mm_mullo_epi16(d, a)),
            _mm_set1_epi16(127));
        return Divide255(n);
    };
    const __m128i low = half(_mm_unpacklo_epi8(tex, zero), _mm_unpacklo_epi8(stamp, zero));
    const __m128i high = half(_mm_unpackhi_epi8(tex, zero), _mm_unpackhi_epi8(stamp, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), KeepAlpha(_mm_packus_epi16(low, high), tex));
}

template <>
void BlendFour<BlendHole>(std::uint8_t* pixels, const std::uint8_t* decal) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tex = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i stamp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(decal));
    const auto half = [&](__m128i t, __m128i d) {
        const __m128i red = _mm_shufflehi_epi16(_mm_shufflelo_epi16(d, 0x00), 0x00);
        return Divide255(_mm_add_epi16(_mm_mullo_epi16(t, red), _mm_set1_epi16(127)));
    };
    const __m128i low = half(_mm_unpacklo_epi8(tex, zero), _mm_unpacklo_epi8(stamp, zero));
    const __m128i high = half(_mm_unpackhi_epi8(tex, zero), _mm_unpackhi_epi8(stamp, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), KeepAlpha(tex, _mm_packus_epi16(low, high)));
}

template <BlendTwo blend>
constexpr bool hasFour = blend == BlendBlood || blend == BlendHole;
#else
template <BlendTwo blend>
constexpr bool hasFour = false;
#endif

// Blends `count` decal pixels into as many texture pixels.
template <BlendTwo blend>
void BlendRow(std::uint8_t* pixels, const std::uint8_t* decal, int count) {
    int k = 0;
#if defined(__SSE2__)
    if constexpr (hasFour<blend>)
        for (; k + 4 <= count; k += 4) BlendFour<blend>(pixels + 4 * k, decal + 4 * k);
#endif
    for (; k + 2 <= count; k += 2) BlendPair<blend>(pixels + 4 * k, decal + 4 * k);
    if (k == count) return;
    // The last pixel of an odd row, alone beside a pixel that stays out of the texture.
    std::uint8_t last[8] = {}, lastDecal[8] = {};
    std::memcpy(last, pixels + 4 * k, 4);
    std::memcpy(lastDecal, decal + 4 * k, 4);
    BlendPair<blend>(last, lastDecal);
    std::memcpy(pixels + 4 * k, last, 4);
}

using BlendRows = void (*)(std::uint8_t* pixels, const std::uint8_t* decal, int count);

// Where k * a + base lies in [lo, hi] for the columns a of one row: a linear bound on
// the row's base, or the whole row when k hardly moves the value across it.
struct ColumnBound {
    double inverse = 0, lo = 0, hi = 0;
    bool flat = false;

    ColumnBound(double k, double lo_, double hi_, double aSpan) : lo(lo_), hi(hi_) {
        flat = std::fabs(k) * aSpan < 0.25;
        if (!flat) inverse = 1.0 / k;
    }

    // Narrows [aMin, aMax], widened by a column each way; false when nothing is left.
    bool Narrow(double base, double& aMin, double& aMax) const {
        if (flat) return base >= lo - 0.25 && base <= hi + 0.25;
        double from = (lo - base) * inverse, to = (hi - base) * inverse;
        if (from > to) std::swap(from, to);
        aMin = std::max(aMin, from - 1.0);
        aMax = std::min(aMax, to + 1.0);
        return aMin <= aMax;
    }
};

// One stamp: the texture rows i of the scanned square, counted down from the top, and in
// each the columns where the turned decal can land. Every pixel there is mapped in the
// float steps of the stamping rule, so each lands exactly where the rule puts it.
class StampRows {
public:
    float c, s, ox, oy, hw, hh, sx, sy;
    int decalW, decalH, texH, jFrom, jTo, iFrom, iTo;
    std::uint8_t* pixels;
    const std::uint8_t* decalPixels;
    std::size_t rowBytes;

    // Calls `eachRow(pixels, offsets, count)` for the columns of every row where the decal
    // can land, with the decal pixel offset of each column (-1 where none lands).
    template <class EachRow>
    void Rows(EachRow eachRow) const {
        const double shift = static_cast<double>(ox) + hw;
        const double aFrom = jFrom - shift, aTo = jTo - shift;
        const double aSpan = std::max(std::fabs(aFrom), std::fabs(aTo));
        const double bSpan = std::max(std::fabs(hh - (iFrom - static_cast<double>(oy))),
                                      std::fabs(hh - (iTo - static_cast<double>(oy))));
        // The margins cover every rounding of the float mapping, a few units at most.
        const double uMargin = 2.0 + 1e-5 * (aSpan + bSpan + sx * decalW);
        const double vMargin = 2.0 + 1e-5 * (aSpan + bSpan + sy * decalH);
        const ColumnBound uBound(c, sx * (1.0 - hw) - uMargin, sx * (decalW - hw) + 1.0 + uMargin, aSpan);
        const ColumnBound vBound(s, sy * (1.0 - hh) - vMargin, sy * (decalH - hh) + 1.0 + vMargin, aSpan);

        // Small stamps, all of them in practice, keep every value of the mapping well
        // inside the range where floats hold whole numbers exactly.
        constexpr double exact = 4194304.0;
        const double reach = aSpan + bSpan + 1.0;
        const bool unitScale = sx == 1.0f && sy == 1.0f;
        const bool small = reach < exact && reach / std::min(sx, sy) + std::max(hw, hh) < exact &&
                           static_cast<double>(decalW) * decalH < exact;

        std::vector<std::int32_t> offsets(static_cast<std::size_t>(std::max(0, jTo - jFrom + 1)));
        for (int i = iFrom; i <= iTo; ++i) {
            const int y = texH - i;
            if (y < 0 || y >= texH) continue;
            const float b = hh - (static_cast<float>(i) - oy);
            const float sb = s * b, cb = c * b;
            double aMin = aFrom, aMax = aTo;
            if (!uBound.Narrow(sb, aMin, aMax) || !vBound.Narrow(-static_cast<double>(cb), aMin, aMax)) continue;
            const int jLo = std::max(jFrom, static_cast<int>(std::floor(aMin + shift)));
            const int jHi = std::min(jTo, static_cast<int>(std::ceil(aMax + shift)));
            if (jLo > jHi) continue;
            const int count = jHi - jLo + 1;
            if (small && unitScale) Map<true, true>(sb, cb, jLo, count, offsets.data());
            else if (small) Map<false, true>(sb, cb, jLo, count, offsets.data());
            else Map<false, false>(sb, cb, jLo, count, offsets.data());
            eachRow(pixels + static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(jLo) * 4, offsets.data(),
                    count);
        }
    }

private:
    // The decal pixel offsets of the columns from `jLo` on, -1 where no usable pixel lands.
    // Branch-free, so that it runs on whole vectors of columns.
    template <bool unitScale, bool small>
    void Map(float sb, float cb, int jLo, int count, std::int32_t* offsets) const {
        const float w = static_cast<float>(decalW), h = static_cast<float>(decalH);
        const auto floor = [](float v) { return small ? FloorSmall(v) : FloorWhole(v); };
        // Small values are whole and exact, so the two subtractions may be one.
        const float shift = ox + hw;
        for (int k = 0; k < count; ++k) {
            const float a = small ? static_cast<float>(jLo + k) - shift : static_cast<float>(jLo + k) - ox - hw;
            const float u = floor(c * a + sb);
            const float v = floor(s * a - cb);
            // Dividing by a scale of 1 changes nothing, and the sums stay whole.
            const float e = unitScale ? u + hw : floor(u / sx + hw);
            const float f = unitScale ? v + hh : floor(v / sy + hh);
            const bool usable = (e >= 1.0f) & (f >= 1.0f) & (e < w) & (f < h);
            if constexpr (small) {
                offsets[k] = static_cast<std::int32_t>(usable ? f * w + e : -1.0f);
            } else {
                const auto column = static_cast<std::int32_t>(std::min(std::max(e, 0.0f), w));
                const auto row = static_cast<std::int32_t>(std::min(std::max(f, 0.0f), h));
                offsets[k] = usable ? row * decalW + column : -1;
            }
        }
    }
};

}  // namespace

void DecalStamp::Stamp(Texture2D& texture, const Texture2D& decal, SpriteWithDamage::MethodOverlayColor overlay,
                       float cx, float cy, float rotate, float sx, float sy) {
    const int decalW = decal.Width(), decalH = decal.Height();
    const int texW = texture.Width(), texH = texture.Height();
    if (!overlay || decalW <= 0 || decalH <= 0 || texW <= 0 || texH <= 0) return;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rotate) || !std::isfinite(sx) ||
        !std::isfinite(sy) || !(sx > 0.0f) || !(sy > 0.0f))
        return;

    const float scaledW = std::ceil(static_cast<float>(decalW) * sx);
    const float scaledH = std::ceil(static_cast<float>(decalH) * sy);
    const float reach = std::ceil(std::sqrt(scaledW * scaledW + scaledH * scaledH) * 0.5f);
    const float hw = std::ceil(static_cast<float>(decalW) * 0.5f);
    const float hh = std::ceil(static_cast<float>(decalH) * 0.5f);

    // The scanned square, clamped while still in floating point so far-off centres
    // cannot overflow the integer bounds.
    const double jFrom = std::max(0.0, std::floor(static_cast<double>(cx) - reach));
    const double jTo = std::min(std::floor(static_cast<double>(cx) + reach), static_cast<double>(texW));
    const double iFrom = std::max(0.0, std::floor(static_cast<double>(cy) - reach));
    const double iTo = std::min(std::floor(static_cast<double>(cy) + reach), static_cast<double>(texH));
    if (jFrom > jTo || iFrom > iTo) return;

    const float theta = rotate * Mathf::Deg2Rad;
    StampRows stamp;
    stamp.c = std::cos(theta);
    stamp.s = std::sin(theta);
    stamp.ox = std::floor(cx - hw);
    stamp.oy = std::floor(cy - hh);
    stamp.hw = hw;
    stamp.hh = hh;
    stamp.sx = sx;
    stamp.sy = sy;
    stamp.decalW = decalW;
    stamp.decalH = decalH;
    stamp.texH = texH;
    stamp.jFrom = static_cast<int>(jFrom);
    stamp.jTo = std::min(static_cast<int>(jTo), texW - 1);
    stamp.iFrom = static_cast<int>(iFrom);
    stamp.iTo = static_cast<int>(iTo);
    stamp.pixels = texture.MutableRawData().data();
    stamp.decalPixels = decal.RawData().data();
    stamp.rowBytes = static_cast<std::size_t>(texW) * 4;

    const std::uint8_t* decalPixels = stamp.decalPixels;
    // A known blend runs on the row's decal pixels gathered in order, with `neutral`, a
    // pixel that leaves the texture as it is, where none lands.
    const auto blendGathered = [&](BlendRows blend, std::uint32_t neutral) {
        std::vector<std::uint32_t> gathered(static_cast<std::size_t>(std::max(0, stamp.jTo - stamp.jFrom + 1)));
        stamp.Rows([&](std::uint8_t* row, const std::int32_t* offsets, int count) {
            for (int k = 0; k < count; ++k) {
                std::uint32_t pixel = neutral;
                if (offsets[k] >= 0) std::memcpy(&pixel, decalPixels + static_cast<std::size_t>(offsets[k]) * 4, 4);
                gathered[static_cast<std::size_t>(k)] = pixel;
            }
            blend(row, reinterpret_cast<const std::uint8_t*>(gathered.data()), count);
        });
    };
    if (overlay == SpriteWithDamage::OverlayBlood) {
        blendGathered(BlendRow<BlendBlood>, 0);  // alpha 0 keeps the colour
    } else if (overlay == SpriteWithDamage::OverlayHole) {
        blendGathered(BlendRow<BlendHole>, 0xFFFFFFFFu);  // red 1 keeps the alpha
    } else if (overlay == SpriteWithDamage::OverlayMultiply) {
        blendGathered(BlendRow<BlendMultiply>, 0xFFFFFFFFu);  // white keeps the colour
    } else {
        stamp.Rows([&](std::uint8_t* row, const std::int32_t* offsets, int count) {
            for (int k = 0; k < count; ++k) {
                if (offsets[k] < 0) continue;
                std::uint8_t* p = row + static_cast<std::size_t>(k) * 4;
                WritePixel(p, overlay(ReadPixel(p), ReadPixel(decalPixels + static_cast<std::size_t>(offsets[k]) * 4)));
            }
        });
    }
}

}  // namespace dh
