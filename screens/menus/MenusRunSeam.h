#pragma once

#include <string>

#include "run/RunSeams.h"

namespace dh {

// Hands the game run's result values and screen changes to the menus.
class MenusRunSeam final : public IRunMenus {
public:
    void SetParametr(const std::string& name, const std::string& value) override;
    void SetDefaultScreen(const std::string& screenName) override;
    // The screen's ScreenMenu, added when it has none.
    IScreenSwitcher* AddScreenSwitcher(GameObject& screen) override;
};

}  // namespace dh
