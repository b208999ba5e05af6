/*
 * Rasterises shapes into a grid of float colours and turns the result into bytes. The fill methods
 * share one scheme: clip the shape's bounds to the picture, measure the shape's distance at each
 * pixel centre, and turn that into a soft-edged coverage. Fill and Draw pass their pixels through
 * Blend, while FillInside, Erase and ShadeAll change pixels in place. Colours are kept
 * unmultiplied by alpha, so code that mixes pixels of different alpha has to weight by alpha and
 * divide it out again. Effects build on what is already painted, so the order of calls matters.
 */
#include "tools/artgen/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace dh::artgen {
namespace {

// Straight `top` over straight `bottom`.
Rgba Over(Rgba top, Rgba bottom) {
    // White at alpha 0.5 over opaque black gives a = 1 and kb = 0.5, so each channel becomes 0.5.
    // Dividing by a returns the sum to straight alpha, and the early return keeps that division
    // away from zero.
    const float a = top.a + bottom.a * (1.0f - top.a);
    if (a <= 0.0f) return {0, 0, 0, 0};
    const float kb = bottom.a * (1.0f - top.a);
    return {(top.r * top.a + bottom.r * kb) / a, (top.g * top.a + bottom.g * kb) / a,
            (top.b * top.a + bottom.b * kb) / a, a};
}

}  // namespace

Paint Solid(Rgba colour) {
    return [colour](Vec) { return colour; };
}

// y0 and y1 must differ, as their difference is the divisor. Beyond either end the clamp holds the
// end colour.
Paint VerticalGradient(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](Vec p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Bitmap::Bitmap(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}

// Pixels outside the picture are ignored here, whereas At does no bounds check, so callers that
// use At directly must clip first.
void Bitmap::Blend(int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    colour.a *= std::clamp(coverage, 0.0f, 1.0f);
    if (colour.a <= 0.0f) return;
    Rgba& p = At(x, y);
    p = Over(colour, p);
}

void Bitmap::Fill(const Shape& shape, const Paint& paint, float opacity) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y)) - 1);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(shape.max.x)) + 1);
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(shape.max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The distance is negative inside the shape. A centre 0.5 or more inside gets full
            // coverage, one right on the edge gets 0.5, and one 0.5 outside gets none, which makes
            // an edge one pixel wide. The extra pixel around the bounds leaves room for it.
            const float coverage = std::clamp(0.5f - shape.distance(c), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, paint(c), coverage * opacity);
        }
}

void Bitmap::FillInside(const Shape& shape, const Paint& paint, float opacity) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y)) - 1);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(shape.max.x)) + 1);
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(shape.max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Rgba& p = At(x, y);
            if (p.a <= 0.0f) continue;
            const Vec c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float coverage = std::clamp(0.5f - shape.distance(c), 0.0f, 1.0f) * opacity;
            if (coverage <= 0.0f) continue;
            const Rgba top = paint(c);
            const float alpha = p.a;
            // The paint's own alpha serves as mixing strength only: at full coverage a paint of
            // alpha 0.5 moves the colour halfway. The old alpha is then put back, so soft edges
            // stay as soft as they were.
            p = Mix(p, top.WithAlpha(alpha), coverage * top.a);
            p.a = alpha;
        }
}

void Bitmap::Erase(const Shape& shape, float amount) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y)) - 1);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(shape.max.x)) + 1);
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(shape.max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float coverage = std::clamp(0.5f - shape.distance(c), 0.0f, 1.0f) * amount;
            // Only alpha shrinks, in proportion to coverage; a pixel brought down to 0 is then
            // skipped by FillInside and ShadeAll.
            At(x, y).a *= 1.0f - coverage;
        }
}

void Bitmap::ShadeAll(const std::function<float(Vec, const Rgba&)>& shade) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba& p = At(x, y);
            if (p.a <= 0.0f) continue;
            const float a = p.a;
            p = p.Shade(shade({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, p));
            p.a = a;
        }
}

void Bitmap::Outline(float lineWidth, Rgba colour) {
    const int r = static_cast<int>(std::ceil(lineWidth)) + 1;
    // The ring is worked out in full before any pixel changes. Writing ink during the search would
    // let fresh ink count as paint and spread the ring further.
    std::vector<float> ring(pixels.size(), 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float best = 0.0f;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    // With a lineWidth of 1.5, a neighbour 1 pixel away counts fully, a diagonal
                    // one (1.41) about 0.59 and one 2 pixels away not at all. The neighbour's
                    // alpha scales this, so faint paint gets a faint ring.
                    const float reach = std::clamp(lineWidth + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)),
                                                   0.0f, 1.0f);
                    best = std::max(best, At(nx, ny).a * reach);
                }
            ring[static_cast<std::size_t>(y * width + x)] = best;
        }
    // The ink goes beneath the picture, so opaque pixels keep their colour. Translucent ones let
    // it show through, since a pixel also counts as its own neighbour at distance 0.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Over(pixels[i], colour.WithAlpha(colour.a * ring[i]));
}

Rgba Bitmap::Sample(Vec p) const {
    // Pixel centres lie at half units, so the shift makes a point such as 2.5 land exactly on
    // pixel 2 with no share from pixel 3.
    const float fx = p.x - 0.5f, fy = p.y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    float r = 0, g = 0, b = 0, a = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int x = x0 + i, y = y0 + j;
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const float w = (i ? tx : 1.0f - tx) * (j ? ty : 1.0f - ty);
            const Rgba& c = At(x, y);
            // Colours are weighted by alpha before they are summed, otherwise the stored colour of
            // clear pixels would darken the edges of turned pictures.
            r += c.r * c.a * w;
            g += c.g * c.a * w;
            b += c.b * c.a * w;
            a += c.a * w;
        }
    if (a <= 0.0f) return {0, 0, 0, 0};
    return {r / a, g / a, b / a, a};
}

void Bitmap::Draw(const Bitmap& source, Vec sourcePivot, Vec at, float degrees, float tint) {
    // The destination box of the turned source, then each pixel mapped back into it.
    const Vec corners[4] = {{0, 0},
                            {static_cast<float>(source.width), 0},
                            {0, static_cast<float>(source.height)},
                            {static_cast<float>(source.width), static_cast<float>(source.height)}};
    Vec lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vec& c : corners) {
        const Vec d = at + Rotate(c - sourcePivot, degrees);
        lo = {std::min(lo.x, d.x), std::min(lo.y, d.y)};
        hi = {std::max(hi.x, d.x), std::max(hi.y, d.y)};
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1),
              y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 1);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(hi.x)) + 1),
              y1 = std::min(height - 1, static_cast<int>(std::ceil(hi.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec d{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Going backwards from each target pixel to a source point leaves no holes, which
            // pushing source pixels forward could. The source must be another bitmap, because it
            // is read while this one is written.
            const Rgba c = source.Sample(sourcePivot + Rotate(d - at, -degrees));
            if (c.a > 0.0f) Blend(x, y, c.Shade(tint));
        }
}

std::vector<unsigned char> Bitmap::Bytes() const {
    std::vector<unsigned char> out;
    out.reserve(pixels.size() * 4);
    const auto byte = [](float v) {
        // Rounds to the nearest step, so 0.5 becomes 128, and the clamp keeps values outside 0..1
        // from wrapping round.
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (const Rgba& p : pixels) {
        // Fully clear pixels carry no colour, so equal pictures give equal files.
        if (byte(p.a) == 0) {
            out.insert(out.end(), {0, 0, 0, 0});
            continue;
        }
        out.insert(out.end(), {byte(p.r), byte(p.g), byte(p.b), byte(p.a)});
    }
    return out;
}

}  // namespace dh::artgen
