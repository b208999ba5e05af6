#pragma once

#include <functional>
#include <string>

namespace KorvelGame {

// What the dialog form shows, and what its buttons do with the user data.
struct DialogParams {
    using Action = std::function<void(const std::string& userData)>;

    int Mode = 1;  // 1, 2 or 3 buttons
    std::string Title;
    std::string Message;
    bool PauseGame = false;
    std::string ConfirmText;
    Action OnClickConfirm;
    std::string CancelText;
    Action OnClickCancel;
    std::string OtherText;
    Action OnClickOther;
    std::string UserData;
};

}  // namespace KorvelGame
