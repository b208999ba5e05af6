/*
 * Registers a category's tab and weapon list as fields of scene data.
 */
#include "screens/WeaponCategory.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void WeaponCategory::Reflect(RecordFields<WeaponCategory>& r) {
    r.Field("tab", &WeaponCategory::tab).Field("list", &WeaponCategory::list);
}

}  // namespace dh
