/*
 * Registers the fields of a row entry for reflection; its numAmount is likewise refilled from the
 * stock by the minefield screen.
 */
#include "modes/minefield/MineOnScreen.h"

#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dh {

void MineOnScreen::Reflect(RecordFields<MineOnScreen>& r) {
    r.Field("id", &MineOnScreen::id)
        .Field("buttonSelect", &MineOnScreen::buttonSelect)
        .Field("textAmount", &MineOnScreen::textAmount)
        .Field("numAmount", &MineOnScreen::numAmount);
}

}  // namespace dh
