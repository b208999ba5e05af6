/*
 * Registers the fields of a mine kind under the names reflection uses.
 */
#include "modes/minefield/MineKind.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void MineKind::Reflect(RecordFields<MineKind>& r) {
    r.Field("id", &MineKind::id).Field("mine", &MineKind::mine).Field("icon", &MineKind::icon);
}

}  // namespace dh
