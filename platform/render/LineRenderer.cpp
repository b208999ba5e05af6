/*
 * Turns neighbouring pairs of points into flat quads for the draw list. Collect reads the points
 * afresh on each call, so edits show up without a rebuild, and fewer than two points add nothing.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"

namespace dh {

// An index outside the list is ignored; the list is not grown.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < PositionCount()) points[static_cast<std::size_t>(index)] = p;
}

void LineRenderer::Collect(DrawList& list) const {
    const Transform& t = GetTransform();
    static constexpr std::array<Vector2, 4> uvs = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vector2 a = points[i - 1].XY(), b = points[i].XY();
        if (!useWorldSpace) {
            a = t.TransformPoint(a);
            b = t.TransformPoint(b);
        }
        const Vector2 dir = (b - a).Normalized();
        if (dir.SqrLength() == 0.0f) continue;
        // Offsetting after the transform keeps the width in world units. From (0,0) to (2,0) at
        // width 0.1, side is (0,0.05), so the quad spans y -0.05 to 0.05.
        const Vector2 side = Vector2{-dir.y, dir.x} * (width * 0.5f);
        list.AddQuad(*this, GraphicsDevice::WhiteTexture(), SharedMaterial(), {a - side, b - side, b + side, a + side},
                     uvs, color, false);
    }
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace dh
