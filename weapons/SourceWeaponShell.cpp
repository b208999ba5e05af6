/*
 * Ejects shells from a pool of inactive copies that CreatePool builds. Reset walks the pool as a
 * ring through current, so a full round later the same shell is taken again, even if it is still
 * in use. With an empty pool Reset does nothing.
 */
#include "weapons/SourceWeaponShell.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace dh {

void SourceWeaponShell::CreatePool(const std::string& nameWeapon) {
    shells.clear();
    if (!original || numCreate <= 0) return;
    const GameObject& templateObject = original->GetGameObject();
    for (int i = 0; i < numCreate; ++i) {
        GameObject* copy = Instantiate(templateObject);
        copy->SetName(nameWeapon + "." + templateObject.Name());
        copy->SetActive(false);
        shells.emplace_back(copy->GetComponent<WeaponShell>());
    }
}

void SourceWeaponShell::Reset(const Transform& weapon) {
    if (shells.empty()) return;
    quantity = std::max(1, quantity);
    const float a = weapon.Rotation();
    const Vector2 point = weapon.TransformPoint(position);
    for (int i = 0; i < quantity; ++i) {
        // Advances before use: from current 0 with three shells the order is 1, 2, 0.
        current = (current + 1) % static_cast<int>(shells.size());
        WeaponShell* shell = shells[static_cast<std::size_t>(current)].Get();
        if (!shell) continue;
        // Only move gets the scatter. A weapon at 30.7 with angle 90 and angleRotation 10 gives
        // 120.7 plus scatter, and 40 as the last argument.
        const float move = a + static_cast<float>(angle + Random::Range(0, angleScatter));
        shell->Reset(point, skin.Get(), move, impulse, std::floor(a) + static_cast<float>(angleRotation));
    }
}

}  // namespace dh
