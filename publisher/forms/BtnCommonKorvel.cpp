/*
 * Turns button clicks into calls on the ad component, which is looked up anew for each call;
 * without one the call is dropped with a warning. Logout asks first through a dialog, and the quit
 * runs from its confirm callback.
 */
#include "publisher/forms/BtnCommonKorvel.h"

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/shell/Constant.h"
#include "publisher/shell/ProcedureBase.h"

namespace KorvelGame {

namespace {

// May return null after logging, so callers must test the result.
AdComponent* Ads() {
    AdComponent* ads = PublisherComponent<AdComponent>();
    if (!ads) dh::Log::Warning("BtnCommonKorvel: 没有 AdComponent");
    return ads;
}

void Privacy(const char* kind) {
    if (AdComponent* ads = Ads()) ads->PrivacyPolicy(kind, false);
}

}  // namespace

void BtnCommonKorvel::Reflect(dh::TypeBuilder<BtnCommonKorvel>& t) {
    // Scene buttons find their handlers by these strings, so a renamed string leaves its button
    // without one.
    t.Method("OnBtnContactClick", &BtnCommonKorvel::OnBtnContactClick)
        .Method("OnBtnMoreClick", &BtnCommonKorvel::OnBtnMoreClick)
        .Method("OnBtnPrivacyClick", &BtnCommonKorvel::OnBtnPrivacyClick)
        .Method("OnBtnSdkInfoClick", &BtnCommonKorvel::OnBtnSdkInfoClick)
        .Method("OnBtnPersonalClick", &BtnCommonKorvel::OnBtnPersonalClick)
        .Method("OnBtnLogoutClick", &BtnCommonKorvel::OnBtnLogoutClick);
}

void BtnCommonKorvel::OnBtnContactClick() {
    if (AdComponent* ads = Ads()) ads->ContactCustomerService();
}

void BtnCommonKorvel::OnBtnMoreClick() {
    if (AdComponent* ads = Ads()) ads->MoreWonderful();
}

void BtnCommonKorvel::OnBtnPrivacyClick() { Privacy(Constant::Privacy::PrivacyPolicy); }
void BtnCommonKorvel::OnBtnSdkInfoClick() { Privacy(Constant::Privacy::SDK); }
void BtnCommonKorvel::OnBtnPersonalClick() { Privacy(Constant::Privacy::Personal); }

void BtnCommonKorvel::OnBtnLogoutClick() {
    DialogParams params;
    // DialogForm activates the layout at index Mode - 1, here index 1.
    params.Mode = 2;
    params.Title = "提示";
    params.Message = "注销账号将退出游戏，清理游戏数据，确定继续？";
    params.ConfirmText = "确定";
    // The callback captures nothing, so it does not depend on this button still existing when the
    // player confirms.
    params.OnClickConfirm = [](const std::string&) {
        if (AdComponent* ads = Ads()) ads->Quit();
    };
    params.CancelText = "取消";
    ProcedureBase::OpenDialog(params);
}

}  // namespace KorvelGame
