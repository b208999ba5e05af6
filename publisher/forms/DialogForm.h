/*
 * Declares a dialog whose public references are bound through Reflect(), while its private values
 * last from OnOpen() to OnClose().
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Text.h"
#include "publisher/forms/UGuiForm.h"
#include "publisher/shell/DialogParams.h"

namespace KorvelGame {

// The general dialog of one, two or three buttons, opened with a DialogParams.
class DialogForm : public UGuiForm {
public:
    dh::Ref<dh::Text> m_TitleText;
    dh::Ref<dh::Text> m_MessageText;
    // Entry i is the layout for mode i + 1.
    std::vector<dh::Ref<dh::GameObject>> m_ModeObjects;
    // OnOpen() writes the same text to every label in a list, whichever layout is active.
    std::vector<dh::Ref<dh::Text>> m_ConfirmTexts;
    std::vector<dh::Ref<dh::Text>> m_CancelTexts;
    std::vector<dh::Ref<dh::Text>> m_OtherTexts;

    static void Reflect(dh::TypeBuilder<DialogForm>& t);

    void OnConfirmButtonClick();
    void OnCancelButtonClick();
    void OnOtherButtonClick();

    int DialogMode() const { return m_DialogMode; }

protected:
    void OnOpen(const dh::UserData& userData) override;
    void OnClose(bool isShutdown, const dh::UserData& userData) override;

private:
    void Clicked(const DialogParams::Action& action);

    int m_DialogMode = 1;
    // Remembers that this opening took a GamePause, so that OnClose() resumes as often as OnOpen()
    // paused.
    bool m_PauseGame = false;
    // Passed to the callback of the clicked button.
    std::string m_UserData;
    DialogParams::Action m_OnClickConfirm;
    DialogParams::Action m_OnClickCancel;
    DialogParams::Action m_OnClickOther;
};

}  // namespace KorvelGame
