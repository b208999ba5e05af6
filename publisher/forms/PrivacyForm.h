#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Text.h"
#include "publisher/forms/UGuiForm.h"

namespace KorvelGame {

// Asks for privacy consent (opened by the privacy procedure) or shows the privacy text
// read-only (opened without user data).
class PrivacyForm : public UGuiForm {
public:
    dh::Ref<dh::GameObject> _BtnAgree;
    dh::Ref<dh::GameObject> _BtnOk;
    dh::Ref<dh::GameObject> _BtnQuit;
    dh::Ref<dh::Text> _ContentText;
    // The company name the form's text is written with; the build's company replaces it.
    std::string _DefaultCompanyName;

    static void Reflect(dh::TypeBuilder<PrivacyForm>& t);

    void OnBtnAgreeClick();
    void OnBtnOkClick();
    void OnBtnQuitClick();

    bool IsConsentMode() const { return static_cast<bool>(_ProcedurePrivacy); }

protected:
    void OnInit(const dh::UserData& userData) override;
    void OnOpen(const dh::UserData& userData) override;

private:
    dh::Ref<dh::Object> _ProcedurePrivacy;
};

}  // namespace KorvelGame
