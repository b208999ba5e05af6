#include "screens/menus/MenusRunSeam.h"

#include "platform/core/GameObject.h"
#include "screens/menus/GameResult.h"
#include "screens/menus/ScreenMenu.h"

namespace dh {

void MenusRunSeam::SetParametr(const std::string& name, const std::string& value) {
    GameResult::SetParametr(name, value);
}

void MenusRunSeam::SetDefaultScreen(const std::string& screenName) { ScreenMenu::screenNameDefault = screenName; }

IScreenSwitcher* MenusRunSeam::AddScreenSwitcher(GameObject& screen) { return ScreenMenu::Of(screen); }

}  // namespace dh
