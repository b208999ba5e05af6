/*
 * Moves between two states, waiting with the tips panel up and connecting with dots and rings;
 * IsConnecting() reads the state from whether TipsText is active. A try sends a heartbeat, and the
 * answering event leads back to ShowTips() or on to the hide animation, whose end closes the form
 * and starts the regular heartbeat. OnInit() builds the tweens paused for later replay, and they
 * run unscaled because the form holds a GamePause while open.
 */
#include "publisher/forms/NetworkTipsForm.h"

#include <cmath>
#include <numbers>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/framework/EventPool.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "publisher/forms/GamePause.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/HeartbeatComponent.h"
#include "publisher/services/HeartbeatValidEventArgs.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/shell/GameEntry.h"

namespace KorvelGame {

void NetworkTipsForm::Reflect(dh::TypeBuilder<NetworkTipsForm>& t) {
    t.Field("m_TipsBg", &NetworkTipsForm::m_TipsBg)
        .Field("m_LoadTips", &NetworkTipsForm::m_LoadTips)
        .Field("m_ButtonTry", &NetworkTipsForm::m_ButtonTry)
        .Field("m_ButtonQuit", &NetworkTipsForm::m_ButtonQuit)
        .Field("TipsText", &NetworkTipsForm::TipsText)
        .Field("_Rings", &NetworkTipsForm::_Rings)
        .Field("baseText", &NetworkTipsForm::baseText)
        .Field("autoRetrySeconds", &NetworkTipsForm::autoRetrySeconds)
        .Method("OnBtnTryClick", &NetworkTipsForm::OnBtnTryClick)
        .Method("OnBtnQuitClick", &NetworkTipsForm::OnBtnQuitClick);
}

// A finished tween has to restart from its beginning, while a paused one goes on from where it
// stopped. Both cases occur because the tweens are kept after completion by SetAutoKill(false).
void NetworkTipsForm::Replay(const dh::TweenPtr& tween) {
    if (!tween) return;
    if (tween->IsComplete()) tween->Restart();
    else tween->Play();
}

void NetworkTipsForm::OnInit(const dh::UserData& userData) {
    UGuiForm::OnInit(userData);
    dh::Ref<NetworkTipsForm> self = this;
    if (m_TipsBg) {
        dh::Transform& panel = m_TipsBg->GetTransform();
        // The show animation grows the panel from this zero scale.
        panel.SetLocalScale({0, 0});
        showAnimation = dh::Tweens::Scale(panel, {1, 1}, 0.4f)
                            ->SetEase(dh::Ease::OutBounce)
                            ->SetUnscaled()
                            ->SetAutoKill(false)
                            ->OnComplete([self] {
                                // Retry becomes usable only once the panel is fully shown. This
                                // also lets Update() begin counting towards the automatic retry.
                                if (self && self->m_ButtonTry) self->m_ButtonTry->interactable = true;
                            });
        showAnimation->Pause();
        hideAnimation = dh::Tweens::Scale(panel, {0, 0}, 0.2f)
                            ->SetEase(dh::Ease::InBounce)
                            ->SetUnscaled()
                            ->SetAutoKill(false)
                            ->OnComplete([self] {
                                if (!self) return;
                                // Reached only after a valid heartbeat, since only that plays this
                                // tween.
                                self->Close(true);
                                if (HeartbeatComponent* heartbeat = PublisherComponent<HeartbeatComponent>())
                                    heartbeat->StartHeartbeat();
                            });
        hideAnimation->Pause();
    }
    if (_Rings) {
        dh::Transform& rings = _Rings->GetTransform();
        // The turn about the upright axis shows as the rings' width: the first child spins.
        dh::Ref<dh::Transform> spin = _Rings->Children().empty() ? nullptr
                                                                 : &_Rings->Children().front()->GetTransform();
        // One round takes two seconds: the rings shrink to nothing in the first and grow back in
        // the second, while the joined tween turns them through 360 degrees.
        ringAnimation = dh::Tweens::NewSequence();
        ringAnimation->Append(dh::Tweens::Scale(rings, {0, 0}, 1.0f));
        ringAnimation->Append(dh::Tweens::Scale(rings, {1, 1}, 1.0f));
        ringAnimation->Join(
            dh::Tweens::To([self] { return self ? self->ringTurn : 0.0f; },
                           [self, spin](float degrees) {
                               if (self) self->ringTurn = degrees;
                               // The cosine gives the width: 1 at 0 degrees, 0 at 90, -1
                               // (mirrored) at 180 and 1 again at 360.
                               if (spin)
                                   spin->SetLocalScale({std::cos(degrees * std::numbers::pi_v<float> / 180.0f), 1.0f});
                           },
                           360.0f, 1.0f)
                ->SetEase(dh::Ease::OutCirc));
        ringAnimation->SetLoops(-1)->SetUnscaled()->SetAutoKill(false)->SetTarget(this);
        ringAnimation->Pause();
    }
}

void NetworkTipsForm::OnOpen(const dh::UserData& userData) {
    UGuiForm::OnOpen(userData);
    // The flag keeps this form to one pause at a time, matching the single resume in OnClose().
    if (!pausedGame) {
        GamePause::Pause();
        pausedGame = true;
    }
    // The handler captures a plain `this`, so OnClose() must unsubscribe it.
    subscription = GameEntry::Event().Subscribe<HeartbeatValidEventArgs>(
        [this](dh::Object*, const HeartbeatValidEventArgs& e) { OnHeartbeatValid(e); });
    ShowTips();
}

void NetworkTipsForm::OnClose(bool isShutdown, const dh::UserData& userData) {
    GameEntry::Event().Unsubscribe(subscription);
    subscription = 0;
    for (const dh::TweenPtr& tween : {showAnimation, hideAnimation, dh::TweenPtr(ringAnimation)})
        if (tween) tween->Kill();
    if (pausedGame) GamePause::Resume();
    pausedGame = false;
    UGuiForm::OnClose(isShutdown, userData);
}

void NetworkTipsForm::ShowConnecting(bool visible) {
    timer = 0.0f;
    dotCount = 0;
    if (!TipsText) return;
    // IsConnecting() reads this active flag, so this line is the switch between the two states.
    TipsText->GetGameObject().SetActive(visible);
    TipsText->text = baseText + loadingDots[0];
    if (_Rings) _Rings->SetActive(visible);
}

void NetworkTipsForm::ShowTips() {
    ShowConnecting(false);
    waitTimer = 0.0f;
    if (m_ButtonTry) m_ButtonTry->interactable = false;
    // Both animations scale the same panel, so the hide must stop before the show plays.
    if (hideAnimation) hideAnimation->Pause();
    Replay(showAnimation);
}

void NetworkTipsForm::Update() {
    if (!IsOpen()) return;
    if (!IsConnecting()) {
        const bool waiting = m_ButtonTry && m_ButtonTry->interactable;
        // Time adds up only while the retry button is usable, and 0 turns the retry off. With 5
        // seconds and the 0.4 second show animation, the retry comes about 5.4 seconds after
        // ShowTips().
        if (waiting && autoRetrySeconds > 0.0f && (waitTimer += dh::Time::unscaledDeltaTime) >= autoRetrySeconds)
            OnBtnTryClick();
        return;
    }
    timer += dh::Time::unscaledDeltaTime;
    if (timer < 1.0f) return;
    // Subtracting keeps the remainder: at 1.02 the next step starts from 0.02, so the dots do not
    // drift.
    timer -= 1.0f;
    // With four entries the index runs 0, 1, 2, 3 and back to 0.
    dotCount = (dotCount + 1) % static_cast<int>(loadingDots.size());
    TipsText->text = baseText + loadingDots[static_cast<std::size_t>(dotCount)];
}

void NetworkTipsForm::OnBtnTryClick() {
    PlayUISound(10001);
    // Blocks further clicks until ShowTips() has brought the panel back.
    if (m_ButtonTry) m_ButtonTry->interactable = false;
    ShowConnecting(true);
    Replay(ringAnimation);
    if (HeartbeatComponent* heartbeat = PublisherComponent<HeartbeatComponent>()) heartbeat->SendHeartbeat();
}

void NetworkTipsForm::OnHeartbeatValid(const HeartbeatValidEventArgs& e) {
    if (e.Valid) {
        ShowConnecting(false);
        if (ringAnimation) ringAnimation->Pause();
        // A show animation still running would fight the hide over the panel's scale.
        if (showAnimation) showAnimation->Pause();
        Replay(hideAnimation);
        return;
    }
    ShowTips();
}

void NetworkTipsForm::OnBtnQuitClick() {
    PlayUISound(10001);
    AdComponent* ads = PublisherComponent<AdComponent>();
    // On a mini-game host the ad component does the quitting; elsewhere, or without that
    // component, the application quits itself.
    if (ads && ads->IsMiniGame()) ads->Quit();
    else dh::Application::Quit();
}

}  // namespace KorvelGame
