#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "publisher/forms/UGuiForm.h"

namespace KorvelGame {

class HeartbeatValidEventArgs;

// Covers the game when the publisher's service cannot be reached: retry and quit, and
// it closes itself once a retried heartbeat gets through. The game stays paused while
// it is up; its animations and dots run on real time.
class NetworkTipsForm : public UGuiForm {
public:
    dh::Ref<dh::GameObject> m_TipsBg;
    dh::Ref<dh::GameObject> m_LoadTips;
    dh::Ref<dh::Button> m_ButtonTry;
    dh::Ref<dh::Button> m_ButtonQuit;
    dh::Ref<dh::Text> TipsText;
    dh::Ref<dh::GameObject> _Rings;
    std::string baseText = "连接中";
    std::array<std::string, 4> loadingDots = {"", ".", "..", "..."};
    // While waiting, the form tries again by itself this often (real seconds), so that it
    // goes away once the service is back even when nobody presses retry; 0 never.
    float autoRetrySeconds = 5.0f;

    static void Reflect(dh::TypeBuilder<NetworkTipsForm>& t);

    void OnBtnTryClick();
    void OnBtnQuitClick();

    bool IsConnecting() const { return TipsText && TipsText->GetGameObject().ActiveSelf(); }
    int DotCount() const { return dotCount; }

protected:
    void OnInit(const dh::UserData& userData) override;
    void OnOpen(const dh::UserData& userData) override;
    void OnClose(bool isShutdown, const dh::UserData& userData) override;
    void Update() override;

private:
    void ShowTips();
    void ShowConnecting(bool visible);
    void OnHeartbeatValid(const HeartbeatValidEventArgs& e);
    static void Replay(const dh::TweenPtr& tween);

    float timer = 0.0f;
    int dotCount = 0;
    float waitTimer = 0.0f;
    int subscription = 0;
    bool pausedGame = false;
    float ringTurn = 0.0f;
    dh::TweenPtr showAnimation;
    dh::TweenPtr hideAnimation;
    std::shared_ptr<dh::Sequence> ringAnimation;
};

}  // namespace KorvelGame
