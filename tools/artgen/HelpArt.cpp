#include "tools/artgen/HelpArt.h"

#include <string>

namespace dh::artgen {
namespace {

// A soft pale fleck: a bright core in a fainter, uneven rim.
Bitmap Flake(float width, float height, float tilt) {
    Bitmap b(14, 14);
    const Vec centre{7, 7};
    b.Fill(Shape::Ellipse(centre, {width, height}), Rgba::Hex(0xd8d4cc, 0.45f));
    b.Fill(Shape::Ellipse({7 + tilt, 7 - tilt * 0.5f}, {width * 0.55f, height * 0.55f}), Rgba::Hex(0xefebe4, 0.9f));
    return b;
}

}  // namespace

void DrawHelpArt(SpriteWriter& out) {
    const struct {
        float width, height, tilt;
    } flakes[] = {{5.5f, 4.0f, 0.6f}, {4.0f, 4.0f, 0.0f}, {6.0f, 3.0f, -0.8f}};
    int index = 1;
    for (const auto& f : flakes) out.Write("fx_ash_" + std::to_string(index++), Flake(f.width, f.height, f.tilt));
}

}  // namespace dh::artgen
