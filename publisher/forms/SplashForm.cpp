/*
 * Plays a logo entrance over a fading background, then hands control to the procedure given as
 * user data. OnOpen picks and loads the logo and PlayEntrance builds the tweens; a short wait
 * stands in when there is no logo to show. The sequence's end, that wait and a skip in Update all
 * lead to Finish. _ProcedureSplash stays set only while the hand-over is due, which is what Update
 * tests.
 */
#include "publisher/forms/SplashForm.h"

#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/framework/Framework.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "publisher/forms/IFormProcedure.h"
#include "publisher/forms/StartSkip.h"
#include "publisher/forms/UIResources.h"
#include "publisher/shell/AssetUtility.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/GameEntry.h"

namespace KorvelGame {

void SplashForm::Reflect(dh::TypeBuilder<SplashForm>& t) {
    t.Field("_LogoImage", &SplashForm::_LogoImage).Field("_BgImage", &SplashForm::_BgImage);
}

// Tests run from top to bottom and are case-sensitive, so a name holding two of the strings takes
// the earlier logo; an empty or unmatched name gives logo_kv_min.
std::string SplashForm::LogoResource(const std::string& devCompany) {
    if (devCompany.find("Tarvo") != std::string::npos) return "Logos/logo_tv_min";
    if (devCompany.find("Selka") != std::string::npos) return "Logos/logo_sk_min";
    if (devCompany.find("Omri") != std::string::npos) return "Logos/logo_om_min";
    return "Logos/logo_kv_min";
}

void SplashForm::OnOpen(const dh::UserData& userData) {
    UGuiForm::OnOpen(userData);
    auto* procedure = dynamic_cast<IFormProcedure*>(dh::UserDataObject(userData));
    // Other user data leaves the form open with no animation and no skip.
    if (!procedure) return;
    _ProcedureSplash = dh::UserDataObject(userData);
    openedAt = dh::Time::unscaledTime;
    PlayUISound(10002);
    const BuildInfo* build = GameEntry::Build();
    const std::string resource = AssetUtility::GetUISpriteAsset(
        LogoResource(build ? build->DevCompany : std::string()));
    dh::Sprite* logo = UIResources::LoadSprite(resource);
    if (!logo || !_LogoImage) {
        // Without its logo the form would wait for ever; the chain goes on shortly.
        dh::Log::Warning("SplashForm: 无法加载标志 " + resource);
        missingLogoWait = dh::Tweens::Delay(MissingLogoWait)->SetTarget(this)->OnComplete([this] { Finish(); });
        return;
    }
    _LogoImage->sprite = logo;
    _LogoImage->SetNativeSize();
    PlayEntrance();
}

void SplashForm::PlayEntrance() {
    dh::Image& bg = *_BgImage;
    dh::Image& logo = *_LogoImage;
    dh::RectTransform& logoRect = logo.rectTransform();
    dh::Transform& logoTransform = logo.GetTransform();

    bg.color.a = 0.0f;
    background = dh::Tweens::Fade(bg, 1.0f, 2.2f)->SetEase(dh::Ease::OutSine);
    logo.color.a = 0.0f;
    // The logo starts 3000 units above its laid-out height, at x 0: a height of 100 becomes 3100.
    logoRect.anchoredPosition = {0.0f, logoRect.anchoredPosition.y + 3000.0f};
    logoTransform.SetLocalScale({0.8f, 0.8f});

    dh::Ref<dh::Transform> scaled = &logoTransform;
    logoSequence = dh::Tweens::NewSequence();
    // A plain pointer, since a shared_ptr captured by a tween inside the sequence would keep the
    // sequence alive through itself.
    dh::Sequence* sequence = logoSequence.get();
    logoSequence->Append(dh::Tweens::Fade(logo, 1.0f, 0.4f)->SetEase(dh::Ease::InOutQuad));
    logoSequence->Join(dh::Tweens::Move(logoRect, {0, 0}, 0.4f)
                           ->SetEase(dh::Ease::InSine)
                           ->OnUpdate([scaled, sequence] {
                               // Progress of the whole sequence, not of this 0.4 s drop. The steps
                               // add up to 3.2 s, so the logo lands at p = 0.125, scaled to about
                               // 1.05 by 0.96, before the next step squashes it to 1.4 by 0.6.
                               const float p = sequence->ElapsedPercentage();
                               if (scaled) scaled->SetLocalScale({1.0f + 0.4f * p, 1.0f - 0.3f * p});
                           })
                           ->OnComplete([this] {
                               PlayUISound(10003);
                               if (_BgImage)
                                   dh::Tweens::Shake(_BgImage->rectTransform(), 0.6f, {32, 32}, 20, 0.6f, true)
                                       ->SetEase(dh::Ease::Linear);
                           }));
    logoSequence->Append(dh::Tweens::Scale(logoTransform, {1.4f, 0.6f}, 0.1f)->SetEase(dh::Ease::InSine));
    logoSequence->Append(dh::Tweens::Move(logoRect, {0, 120}, 0.6f)->SetEase(dh::Ease::OutElastic));
    logoSequence->Join(
        dh::Tweens::Scale(logoTransform, {0.9f, 1.1f}, 0.6f)->SetEase(dh::Ease::OutElastic)->OnComplete([this] {
            PlayUISound(10003);
        }));
    logoSequence->Append(dh::Tweens::Move(logoRect, {0, 100}, 0.4f)->SetEase(dh::Ease::OutBack));
    logoSequence->Join(dh::Tweens::Scale(logoTransform, {1, 1}, 0.4f)->SetEase(dh::Ease::OutBack));
    // The targets equal the values already reached, so this pair only holds the logo for 0.2 s
    // before the 1.5 s rest.
    logoSequence->Append(dh::Tweens::Move(logoRect, {0, 100}, 0.2f)->SetEase(dh::Ease::OutBack));
    logoSequence->Join(dh::Tweens::Scale(logoTransform, {1, 1}, 0.2f));
    logoSequence->AppendInterval(1.5f);
    logoSequence->SetTarget(this)->OnComplete([this] { Finish(); });
}

void SplashForm::Finish() {
    dh::Object* procedure = _ProcedureSplash.Get();
    // Cleared before Close, since OnClose kills the sequence whose completion also calls Finish: a
    // repeated call finds null and does not hand over again.
    _ProcedureSplash.Reset();
    Close(true);
    if (auto* next = dynamic_cast<IFormProcedure*>(procedure)) next->EnterNext();
}

void SplashForm::Update() {
    if (_ProcedureSplash && StartSkip::Asked(openedAt)) Finish();
}

// The sequence and the wait call back into this form, so neither may run on after it closes. An
// opening starts just one of them, hence the null tests.
void SplashForm::OnClose(bool isShutdown, const dh::UserData& userData) {
    if (logoSequence) logoSequence->Kill(true);
    logoSequence.reset();
    if (missingLogoWait) missingLogoWait->Kill();
    if (background) background->Kill();
    UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace KorvelGame
