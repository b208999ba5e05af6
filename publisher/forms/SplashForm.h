#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "publisher/forms/UGuiForm.h"

namespace KorvelGame {

class IFormProcedure;

// Plays the publisher's logo animation, then hands back to the splash procedure.
class SplashForm : public UGuiForm {
public:
    // When the brand's logo cannot be loaded the chain goes on after this long.
    static constexpr float MissingLogoWait = 1.0f;

    dh::Ref<dh::Image> _LogoImage;
    dh::Ref<dh::Image> _BgImage;

    static void Reflect(dh::TypeBuilder<SplashForm>& t);

    // The logo resource of the developer company's brand.
    static std::string LogoResource(const std::string& devCompany);

    const dh::Sequence* LogoSequence() const { return logoSequence.get(); }

protected:
    void OnOpen(const dh::UserData& userData) override;
    void OnClose(bool isShutdown, const dh::UserData& userData) override;
    void Update() override;

private:
    void PlayEntrance();
    void Finish();

    dh::Ref<dh::Object> _ProcedureSplash;
    std::shared_ptr<dh::Sequence> logoSequence;
    dh::TweenPtr background;
    dh::TweenPtr missingLogoWait;
    float openedAt = 0.0f;
};

}  // namespace KorvelGame
