/*
 * Works in one of two modes, chosen at each opening by whether the user data holds an object. With
 * one, the agree and quit buttons show, and agreeing stores the consent, closes the form and moves
 * the procedure on. Without one, only the OK button shows, and it just closes.
 */
#include "publisher/forms/PrivacyForm.h"

#include "platform/core/Application.h"
#include "platform/core/TypeBuilder.h"
#include "platform/framework/Framework.h"
#include "platform/framework/SettingsStore.h"
#include "publisher/forms/IFormProcedure.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/Constant.h"
#include "publisher/shell/GameEntry.h"

namespace KorvelGame {

void PrivacyForm::Reflect(dh::TypeBuilder<PrivacyForm>& t) {
    t.Field("_BtnAgree", &PrivacyForm::_BtnAgree)
        .Field("_BtnOk", &PrivacyForm::_BtnOk)
        .Field("_BtnQuit", &PrivacyForm::_BtnQuit)
        .Field("_ContentText", &PrivacyForm::_ContentText)
        .Field("_DefaultCompanyName", &PrivacyForm::_DefaultCompanyName)
        .Method("OnBtnAgreeClick", &PrivacyForm::OnBtnAgreeClick)
        .Method("OnBtnOkClick", &PrivacyForm::OnBtnOkClick)
        .Method("OnBtnQuitClick", &PrivacyForm::OnBtnQuitClick);
}

void PrivacyForm::OnInit(const dh::UserData& userData) {
    UGuiForm::OnInit(userData);
    const BuildInfo* build = GameEntry::Build();
    // An empty default name would be found at every position, and the loop below would never end.
    if (!_ContentText || !build || _DefaultCompanyName.empty()) return;
    std::string& text = _ContentText->text;
    // The search goes on behind the inserted name, so a new name containing the old one is not
    // replaced again: after AB becomes ABC at 0, it continues at 3.
    for (std::size_t at = text.find(_DefaultCompanyName); at != std::string::npos;
         at = text.find(_DefaultCompanyName, at + build->DevCompany.size()))
        text.replace(at, _DefaultCompanyName.size(), build->DevCompany);
}

void PrivacyForm::OnOpen(const dh::UserData& userData) {
    UGuiForm::OnOpen(userData);
    _ProcedurePrivacy = dh::UserDataObject(userData);
    // Reads _ProcedurePrivacy, so it has to come after the assignment above.
    const bool consent = IsConsentMode();
    if (_BtnAgree) _BtnAgree->SetActive(consent);
    if (_BtnQuit) _BtnQuit->SetActive(consent);
    if (_BtnOk) _BtnOk->SetActive(!consent);
}

void PrivacyForm::OnBtnAgreeClick() {
    PlayUISound(10001);
    dh::SettingsStore& settings = dh::Framework::Setting();
    settings.SetBool(Constant::Setting::PrivacyAgree, true);
    // Saved before the procedure moves on, so the next step already finds the consent.
    settings.Save();
    dh::Object* procedure = _ProcedurePrivacy.Get();
    // Cleared before closing, so a second click cannot advance the procedure again.
    _ProcedurePrivacy.Reset();
    Close(true);
    if (auto* next = dynamic_cast<IFormProcedure*>(procedure)) next->EnterNext();
}

void PrivacyForm::OnBtnOkClick() {
    PlayUISound(10001);
    Close();
}

void PrivacyForm::OnBtnQuitClick() {
    PlayUISound(10001);
    AdComponent* ads = PublisherComponent<AdComponent>();
    if (ads && ads->IsMiniGame()) ads->Quit();
    else dh::Application::Quit();
}

}  // namespace KorvelGame
