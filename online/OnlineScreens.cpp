/*
 * Shows or closes a screen object, using the switcher if one is obtained and SetActive otherwise,
 * also when the menus exist but return no switcher. A null screen is ignored, so an unset
 * reference may be passed.
 */
#include "online/OnlineScreens.h"

#include "platform/core/GameObject.h"
#include "run/RunSeams.h"

namespace dh {

void OnlineScreens::Show(GameObject* screen) {
    if (!screen) return;
    if (IRunMenus* menus = RunSeams::menus.Get()) {
        if (IScreenSwitcher* switcher = menus->AddScreenSwitcher(*screen)) {
            switcher->Show();
            return;
        }
    }
    screen->SetActive(true);
}

void OnlineScreens::Close(GameObject* screen) {
    if (!screen) return;
    if (IRunMenus* menus = RunSeams::menus.Get()) {
        if (IScreenSwitcher* switcher = menus->AddScreenSwitcher(*screen)) {
            switcher->Close();
            return;
        }
    }
    screen->SetActive(false);
}

}  // namespace dh
