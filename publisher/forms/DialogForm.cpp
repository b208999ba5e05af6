/*
 * Fills the dialog from a DialogParams when it opens, keeps the callbacks and the user string
 * while it is up, and on a click closes first and then runs the chosen callback. OnClose() wipes
 * what was stored and gives back the pause if one was taken, so the next opening starts clean.
 */
#include "publisher/forms/DialogForm.h"

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/framework/Framework.h"
#include "platform/framework/LocalizationManager.h"
#include "publisher/forms/GamePause.h"

namespace KorvelGame {

namespace {

// An empty text falls back to the localized string of the key. Null labels in the list are
// skipped.
void ShowTexts(const std::vector<dh::Ref<dh::Text>>& texts, const std::string& text, const char* fallbackKey) {
    const std::string shown = text.empty() ? dh::Framework::Localization().GetString(fallbackKey) : text;
    for (const auto& t : texts)
        if (t) t->text = shown;
}

}  // namespace

void DialogForm::Reflect(dh::TypeBuilder<DialogForm>& t) {
    t.Field("m_TitleText", &DialogForm::m_TitleText)
        .Field("m_MessageText", &DialogForm::m_MessageText)
        .Field("m_ModeObjects", &DialogForm::m_ModeObjects)
        .Field("m_ConfirmTexts", &DialogForm::m_ConfirmTexts)
        .Field("m_CancelTexts", &DialogForm::m_CancelTexts)
        .Field("m_OtherTexts", &DialogForm::m_OtherTexts)
        .Method("OnConfirmButtonClick", &DialogForm::OnConfirmButtonClick)
        .Method("OnCancelButtonClick", &DialogForm::OnCancelButtonClick)
        .Method("OnOtherButtonClick", &DialogForm::OnOtherButtonClick);
}

void DialogForm::OnOpen(const dh::UserData& userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast yields null instead of throwing when the data is empty or of
    // another type.
    const auto* params = std::any_cast<DialogParams>(&userData);
    if (!params) {
        dh::Log::Warning("DialogForm: 打开对话框需要 DialogParams");
        Close(true);
        return;
    }
    m_DialogMode = params->Mode;
    // Modes count from 1: mode 2 activates index 1 and switches the others off. A mode with no
    // matching entry leaves them all off.
    for (std::size_t i = 0; i < m_ModeObjects.size(); ++i)
        if (m_ModeObjects[i]) m_ModeObjects[i]->SetActive(static_cast<int>(i) + 1 == m_DialogMode);
    if (m_TitleText) m_TitleText->text = params->Title;
    if (m_MessageText) m_MessageText->text = params->Message;
    m_PauseGame = params->PauseGame;
    if (m_PauseGame) GamePause::Pause();
    ShowTexts(m_ConfirmTexts, params->ConfirmText, "Dialog.ConfirmButton");
    ShowTexts(m_CancelTexts, params->CancelText, "Dialog.CancelButton");
    ShowTexts(m_OtherTexts, params->OtherText, "Dialog.OtherButton");
    m_UserData = params->UserData;
    m_OnClickConfirm = params->OnClickConfirm;
    m_OnClickCancel = params->OnClickCancel;
    m_OnClickOther = params->OnClickOther;
}

void DialogForm::OnClose(bool isShutdown, const dh::UserData& userData) {
    // Resumes only a pause this form took; another form may still hold its own.
    if (m_PauseGame) GamePause::Resume();
    m_PauseGame = false;
    m_DialogMode = 1;
    m_UserData.clear();
    m_OnClickConfirm = nullptr;
    m_OnClickCancel = nullptr;
    m_OnClickOther = nullptr;
    UGuiForm::OnClose(isShutdown, userData);
}

// `action` refers to a member that OnClose() sets to null, hence the copy before Close().
void DialogForm::Clicked(const DialogParams::Action& action) {
    PlayUISound(10001);
    // Closing clears the stored values; keep what the button needs.
    const DialogParams::Action run = action;
    const std::string userData = m_UserData;
    Close(true);
    // A button without a callback just closes the dialog.
    if (run) run(userData);
}

void DialogForm::OnConfirmButtonClick() { Clicked(m_OnClickConfirm); }
void DialogForm::OnCancelButtonClick() { Clicked(m_OnClickCancel); }
void DialogForm::OnOtherButtonClick() { Clicked(m_OnClickOther); }

}  // namespace KorvelGame
