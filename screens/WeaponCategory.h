#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Button.h"
#include "screens/WeaponOfStore.h"

namespace dh {

// A category tab of the store and its weapons in display order.
struct WeaponCategory {
    Ref<Button> tab;
    std::vector<Ref<WeaponOfStore>> list;  // missing entries are skipped

    static void Reflect(RecordFields<WeaponCategory>& r);
};

}  // namespace dh
