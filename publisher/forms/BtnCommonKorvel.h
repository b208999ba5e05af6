#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace KorvelGame {

// The publisher's links on game screens: privacy pages, customer service, more games and
// logout. Buttons in the scene data call these handlers.
class BtnCommonKorvel : public dh::Behaviour {
public:
    static void Reflect(dh::TypeBuilder<BtnCommonKorvel>& t);

    void OnBtnContactClick();
    void OnBtnMoreClick();
    void OnBtnPrivacyClick();
    void OnBtnSdkInfoClick();
    void OnBtnPersonalClick();
    void OnBtnLogoutClick();
};

}  // namespace KorvelGame
