/*
 * Fills in the notice from the build's data, then keeps it up until a delay runs out or the player
 * skips it. Both ways end in EnterNext, which closes the form and passes control to the procedure
 * that came in as user data. The stored procedure doubles as the sign that this hand-over is still
 * due.
 */
#include "publisher/forms/HealthForm.h"

#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "publisher/forms/IFormProcedure.h"
#include "publisher/forms/StartSkip.h"
#include "publisher/forms/UIResources.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/GameEntry.h"

namespace KorvelGame {

void HealthForm::Reflect(dh::TypeBuilder<HealthForm>& t) {
    t.Field("m_AgeImage", &HealthForm::m_AgeImage)
        .Field("_CopyrightInfoText", &HealthForm::_CopyrightInfoText)
        .Method("EnterNext", &HealthForm::EnterNext);
}

void HealthForm::OnInit(const dh::UserData& userData) {
    UGuiForm::OnInit(userData);
    const BuildInfo* build = GameEntry::Build();
    if (!build) return;
    if (m_AgeImage) {
        // A missing icon leaves the image empty; the notice still goes on.
        m_AgeImage->sprite = UIResources::LoadSprite(
            AssetUtility::GetUISpriteAsset("Ages/age_" + std::to_string(build->Age)));
        if (!m_AgeImage->sprite) m_AgeImage->color.a = 0.0f;
    }
    if (_CopyrightInfoText) {
        std::string& text = _CopyrightInfoText->text;
        // Breaks the line only after existing text, so text already in the scene stays above the
        // owner.
        const auto line = [&text](const std::string& added) { text += (text.empty() ? "" : "\n") + added; };
        line("著作权人：" + build->CopyrightOwner);
        if (!build->RegisterCode.empty()) line("软件登记号：" + build->RegisterCode);
    }
}

void HealthForm::OnOpen(const dh::UserData& userData) {
    UGuiForm::OnOpen(userData);
    _ProcedureHealth = dh::UserDataObject(userData);
    // Without a procedure no delay starts and Update never skips, so the form stays until
    // something else closes it.
    if (!_ProcedureHealth) return;
    openedAt = dh::Time::unscaledTime;
    const BuildInfo* build = GameEntry::Build();
    wait = dh::Tweens::Delay(build ? build->HealthTime : 0.0f)->SetTarget(this)->OnComplete([this] { EnterNext(); });
}

void HealthForm::EnterNext() {
    dh::Object* procedure = _ProcedureHealth.Get();
    // Cleared before closing, so a second call finds null and cannot move the chain on twice.
    _ProcedureHealth.Reset();
    Close(true);
    if (auto* next = dynamic_cast<IFormProcedure*>(procedure)) next->EnterNext();
}

void HealthForm::Update() {
    if (_ProcedureHealth && StartSkip::Asked(openedAt)) EnterNext();
}

void HealthForm::OnClose(bool isShutdown, const dh::UserData& userData) {
    // The delay's callback holds a raw this, so it must not outlive the open form.
    if (wait) wait->Kill();
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace KorvelGame
