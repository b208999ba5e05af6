#pragma once

#include "run/RunSeams.h"

namespace dh {

// Hands the online screens' screen changes to the menus.
class MenusRunSeam final : public IRunMenus {
public:
    // The screen's ScreenMenu, added when it has none.
    IScreenSwitcher* AddScreenSwitcher(GameObject& screen) override;
};

}  // namespace dh
