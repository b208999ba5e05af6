#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "publisher/forms/UGuiForm.h"

namespace KorvelGame {

// The age rating and the software registration notice, up for the build's health time.
class HealthForm : public UGuiForm {
public:
    dh::Ref<dh::Image> m_AgeImage;
    dh::Ref<dh::Text> _CopyrightInfoText;

    static void Reflect(dh::TypeBuilder<HealthForm>& t);

    void EnterNext();

protected:
    void OnInit(const dh::UserData& userData) override;
    void OnOpen(const dh::UserData& userData) override;
    void OnClose(bool isShutdown, const dh::UserData& userData) override;
    void Update() override;

private:
    dh::Ref<dh::Object> _ProcedureHealth;
    dh::TweenPtr wait;
    float openedAt = 0.0f;
};

}  // namespace KorvelGame
