/*
 * Places active children in a grid on each LateUpdate and computes the height a given number of
 * cells needs. StoreWeapons uses that height to size its scroll content.
 */
#include "screens/WeaponGrid.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace dh {

void WeaponGrid::Reflect(TypeBuilder<WeaponGrid>& t) {
    t.Field("columns", &WeaponGrid::columns)
        .Field("cellSize", &WeaponGrid::cellSize)
        .Field("spacing", &WeaponGrid::spacing)
        .Field("paddingTop", &WeaponGrid::paddingTop)
        .Field("paddingLeft", &WeaponGrid::paddingLeft);
}

float WeaponGrid::HeightFor(int cells) const {
    // Rounds up to whole rows: 7 cells in 3 columns give (7 + 2) / 3 = 3, and 0 cells give 0 rows,
    // leaving just the padding.
    const int rows = (cells + ColumnCount() - 1) / ColumnCount();
    return static_cast<float>(rows) * std::floor(cellSize.y + spacing.y) + paddingTop;
}

void WeaponGrid::Arrange() {
    int index = 0;
    for (const auto& child : GetGameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        RectTransform& cell = RectTransform::Of(*child);
        cell.anchorMin = cell.anchorMax = {0.0f, 1.0f};
        cell.pivot = {0.0f, 1.0f};
        cell.sizeDelta = cellSize;
        // index counts active children alone, so hidden ones leave no gap. In 3 columns, index 4
        // lands in column 1, row 1; y is negative because cells hang from the top edge.
        const int column = index % ColumnCount();
        const int row = index / ColumnCount();
        cell.anchoredPosition = {paddingLeft + static_cast<float>(column) * (cellSize.x + spacing.x),
                                 -(paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y))};
        ++index;
    }
}

}  // namespace dh
