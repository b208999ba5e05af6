#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"

namespace dh {

// A strip of flat segments through `points` (world space, or the object's local space
// when useWorldSpace is false), `width` world units wide.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> points;
    float width = 0.1f;
    Color color = Color::White();
    bool useWorldSpace = true;

    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPosition(int index, Vector3 p);
    void SetPositions(std::vector<Vector3> p) { points = std::move(p); }

    void Collect(DrawList& list) const override;

    static void Reflect(TypeBuilder<LineRenderer>& t);
};

}  // namespace dh
