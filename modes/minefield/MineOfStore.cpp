/*
 * Registers a store row's fields for reflection; numAmount is a working copy that the minefield
 * screen refills from the saved stock.
 */
#include "modes/minefield/MineOfStore.h"

#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dh {

void MineOfStore::Reflect(RecordFields<MineOfStore>& r) {
    r.Field("id", &MineOfStore::id)
        .Field("buttonBuy", &MineOfStore::buttonBuy)
        .Field("textAmount", &MineOfStore::textAmount)
        .Field("numAmount", &MineOfStore::numAmount)
        .Field("cost", &MineOfStore::cost);
}

}  // namespace dh
