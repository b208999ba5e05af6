#pragma once

namespace dh {

class GameObject;

// Opens and leaves the menu screens of the online forms through the menus' screen
// switcher; without the menus in the game the screen object is just switched on or off.
class OnlineScreens {
public:
    static void Show(GameObject* screen);
    static void Close(GameObject* screen);
};

}  // namespace dh
