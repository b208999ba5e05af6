/*
 * A click passes this item's index to its owner's Choose.
 */
#include "platform/ui/DropdownItem.h"

#include "platform/ui/Dropdown.h"

namespace dh {

void DropdownItem::OnPointerClick(PointerEventData&) {
    if (Dropdown* d = owner.Get()) d->Choose(index);
}

}  // namespace dh
