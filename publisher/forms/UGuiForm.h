#pragma once

#include <string>

#include "platform/framework/UIFormLogic.h"
#include "platform/tween/Tween.h"

namespace KorvelGame {

// Base of the publisher's forms: drawn over everything, fading in when opened and out
// when closed (in real time, so a form over a paused game still moves).
class UGuiForm : public dh::UIFormLogic {
public:
    static constexpr float FadeTime = 0.2f;
    static constexpr int SortingOrder = 1000;

    // The font family of every form's texts; an empty name is ignored.
    static void SetMainFont(const std::string& family);
    static const std::string& MainFont();

    // Fades out, then closes; at once when asked.
    void Close(bool immediately = false);
    // A row of the "UISound" table.
    void PlayUISound(int uiSoundId);

protected:
    void OnInit(const dh::UserData& userData) override;
    void OnOpen(const dh::UserData& userData) override;
    void OnClose(bool isShutdown, const dh::UserData& userData) override;

private:
    dh::TweenPtr fade;
};

}  // namespace KorvelGame
