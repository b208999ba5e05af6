#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

// Lays the active children of its rectangle out in rows of `columns` cells, left to right
// and top to bottom in sibling order, starting `paddingTop` below the top edge.
class WeaponGrid final : public Behaviour {
public:
    int columns = 3;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{};
    float paddingTop = 0.0f;
    float paddingLeft = 0.0f;

    static void Reflect(TypeBuilder<WeaponGrid>& t);

    int ColumnCount() const { return columns < 1 ? 1 : columns; }
    // Height of `cells` cells laid out, padding included.
    float HeightFor(int cells) const;
    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace dh
