/*
 * Plays the part of an advertisement with an ordinary dialog and reports its outcome through
 * AppMsgReceiver, the same receiver that PlatformAndroid uses for logins. Each method first checks
 * the SimAd flag, then builds the parameters, attaches the button actions and passes them to
 * ProcedureBase::OpenDialog. Under a procedure with native dialogs no form appears and the confirm
 * action runs at once, so a simulated reward then succeeds immediately.
 */
#include "publisher/shell/SimulatedAdDialogs.h"

#include "publisher/shell/AppMsgReceiver.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/ProcedureBase.h"

namespace KorvelGame {

namespace {

bool SimAd() {
    const BuildInfo* info = GameEntry::Build();
    // Missing build info counts as switched off.
    return info && info->SimAd;
}

DialogParams Dialog(int mode, const std::string& title, const std::optional<std::string>& message) {
    DialogParams params;
    params.Mode = mode;
    params.Title = title;
    // The title stands in when no message is given: title "Banner" alone yields
    // "这是一个【Banner】(模拟广告) 。".
    params.Message = "这是一个【" + message.value_or(title) + "】(模拟广告) 。";
    return params;
}

// Takes the receiver's method as a member pointer, so one null check serves all reports; with no
// current receiver the report is dropped.
void Tell(void (AppMsgReceiver::*message)(std::string), const std::string& arg) {
    if (AppMsgReceiver* receiver = AppMsgReceiver::Current()) (receiver->*message)(arg);
}

}  // namespace

bool SimulatedAdDialogs::ShowSimAdDialog(const std::string& title, const std::optional<std::string>& message) const {
    // With simulation off the call still returns true, though no dialog opens.
    if (!SimAd()) return true;
    DialogParams params = Dialog(1, title, message);
    params.ConfirmText = "关闭";
    ProcedureBase::OpenDialog(params);
    return true;
}

bool SimulatedAdDialogs::ShowSimRewardAdDialog(const std::string& rewardItem, const std::string& title,
                                               const std::optional<std::string>& message) const {
    if (!SimAd()) return true;
    DialogParams params = Dialog(2, title, message);
    params.ConfirmText = "获取";
    // The reward item is captured by value because the button may be pressed long after this call
    // has returned.
    params.OnClickConfirm = [rewardItem](const std::string&) {
        Tell(&AppMsgReceiver::OnRewardedVideoAdSuccess, rewardItem);
    };
    params.CancelText = "关闭";
    // Set by the owning bridge base: true for native hosts, false for mini-game platforms, where
    // cancelling sends no report.
    if (cancelReportsFailure)
        params.OnClickCancel = [rewardItem](const std::string&) {
            Tell(&AppMsgReceiver::OnRewardedVideoAdFail, rewardItem);
        };
    ProcedureBase::OpenDialog(params);
    return true;
}

bool SimulatedAdDialogs::ShowSimSplashAdDialog(const std::string& title,
                                               const std::optional<std::string>& message) const {
    if (!SimAd()) {
        // The finish is reported even without a dialog, so whoever waits for the splash to end can
        // go on.
        Tell(&AppMsgReceiver::OnSplashAdFinish, "True");
        return true;
    }
    DialogParams params = Dialog(1, title, message);
    params.ConfirmText = "关闭";
    params.OnClickConfirm = [](const std::string&) { Tell(&AppMsgReceiver::OnSplashAdFinish, "True"); };
    ProcedureBase::OpenDialog(params);
    return true;
}

}  // namespace KorvelGame
