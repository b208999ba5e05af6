/*
 * Passes the request to ScreenMenu::Of and returns the component as an IScreenSwitcher.
 */
#include "screens/menus/MenusRunSeam.h"

#include "screens/menus/ScreenMenu.h"

namespace dh {

IScreenSwitcher* MenusRunSeam::AddScreenSwitcher(GameObject& screen) { return ScreenMenu::Of(screen); }

}  // namespace dh
