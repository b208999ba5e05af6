#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace dh {

class Dropdown;

// One row of an open drop-down's list, or (index -1) the blocker behind the list that
// closes it.
class DropdownItem final : public Behaviour, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = -1;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace dh
