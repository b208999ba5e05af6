/*
 * Enters the publisher's form, button and marker classes in the type registry, each under a fixed
 * name and with its base class. The UI and service types are registered first, and the whole run
 * happens once per process.
 */
#include "publisher/forms/PublisherFormsTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "publisher/forms/BtnCommonKorvel.h"
#include "publisher/forms/DialogForm.h"
#include "publisher/forms/HealthForm.h"
#include "publisher/forms/MenuForm.h"
#include "publisher/forms/NetworkTipsForm.h"
#include "publisher/forms/PlatformButtonMarkers.h"
#include "publisher/forms/PrivacyForm.h"
#include "publisher/forms/SplashForm.h"
#include "publisher/services/PublisherServicesTypes.h"

namespace KorvelGame {

void RegisterPublisherFormsTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls below, so a registration that leads back here returns at once instead
    // of going round in a circle.
    registered = true;
    dh::RegisterUiTypes();
    RegisterPublisherServicesTypes();
    dh::TypeRegistry& registry = dh::TypeRegistry::Instance();
    // Bases go in before the classes derived from them, here and for the markers below.
    registry.Register<UGuiForm, dh::UIFormLogic>("KorvelGame.UGuiForm");
    registry.Register<SplashForm, UGuiForm>("KorvelGame.SplashForm");
    registry.Register<HealthForm, UGuiForm>("KorvelGame.HealthForm");
    registry.Register<PrivacyForm, UGuiForm>("KorvelGame.PrivacyForm");
    registry.Register<DialogForm, UGuiForm>("KorvelGame.DialogForm");
    registry.Register<NetworkTipsForm, UGuiForm>("KorvelGame.NetworkTipsForm");
    registry.Register<MenuForm, UGuiForm>("KorvelGame.MenuForm");
    registry.Register<SettingForm, UGuiForm>("KorvelGame.SettingForm");
    registry.Register<BtnCommonKorvel, dh::Behaviour>("KorvelGame.BtnCommonKorvel");
    // Abstract, since Shown() is pure virtual; it is entered as the base that the four markers
    // after it name.
    registry.Register<PlatformButtonMarker, dh::Behaviour>("KorvelGame.PlatformButtonMarker");
    registry.Register<BtnAndroidActive, PlatformButtonMarker>("KorvelGame.BtnAndroidActive");
    registry.Register<BtnHwMiniGameActive, PlatformButtonMarker>("KorvelGame.BtnHwMiniGameActive");
    registry.Register<BtnMoreActive, PlatformButtonMarker>("KorvelGame.BtnMoreActive");
    registry.Register<NativePlatformBtn, PlatformButtonMarker>("KorvelGame.NativePlatformBtn");
}

}  // namespace KorvelGame
