/*
 * Settles privacy consent and picks the next procedure. OnEnter goes straight on when consent is
 * already stored, opens the privacy form on a mini-game platform, and otherwise stores consent
 * itself. EnterNext then chooses between the splash advertisement and the login.
 */
#include "publisher/startup/ProcedurePrivacy.h"

#include "platform/framework/SettingsStore.h"
#include "publisher/forms/StartSkip.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/shell/Constant.h"
#include "publisher/shell/PrivacyEventArgs.h"
#include "publisher/shell/UIExtension.h"
#include "publisher/startup/ProcedureLogin.h"
#include "publisher/startup/ProcedureSplashAd.h"

namespace KorvelGame {

namespace {

bool OnMiniGame() {
    // Without an AdComponent this is false, so OnEnter stores consent without opening the form.
    const AdComponent* ads = PublisherComponent<AdComponent>();
    return ads && ads->IsMiniGame();
}

void Agree() {
    dh::SettingsStore& settings = GameEntry::Setting();
    settings.SetBool(Constant::Setting::PrivacyAgree, true);
    settings.Save();
}

}  // namespace

void ProcedurePrivacy::OnEnter(dh::ProcedureManager& machine) {
    StartupProcedure::OnEnter(machine);
    Listen<PrivacyEventArgs>([this](const PrivacyEventArgs& e) {
        if (!e.IsAgree) return;
        Agree();
        EnterNext();
    });
    // Read before Agree can run, so consent first given during this visit does not count for
    // StartSkip.
    const bool agreedBefore = GameEntry::Setting().GetBool(Constant::Setting::PrivacyAgree, false);
    StartSkip::Allow(agreedBefore);
    if (agreedBefore) {
        EnterNext();
    } else if (OnMiniGame()) {
        UIExtension::OpenUIForm(UIFormId::PrivacyForm, static_cast<dh::Object*>(this));
    } else {
        Agree();
        EnterNext();
    }
}

void ProcedurePrivacy::EnterNext() {
    if (!Owner()) return;
    AdComponent* ads = PublisherComponent<AdComponent>();
    // A mini-game platform, a missing AdComponent or a false InitAdSdkAtFirst leads to the login.
    if (!OnMiniGame() && ads && ads->InitAdSdkAtFirst()) ChangeTo<ProcedureSplashAd>();
    else ChangeTo<ProcedureLogin>();
}

}  // namespace KorvelGame
