/*
 * Each marker answers one yes-or-no question about the host through the ad component, and the
 * shared Awake() applies the answer to the object. Without an ad component the markers hide their
 * object, except NativePlatformBtn.
 */
#include "publisher/forms/PlatformButtonMarkers.h"

#include "platform/core/GameObject.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"

namespace KorvelGame {

void PlatformButtonMarker::Awake() { GetGameObject().SetActive(Shown()); }

bool BtnAndroidActive::Shown() const {
    const AdComponent* ads = PublisherComponent<AdComponent>();
    return ads && ads->IsPlatform(GamePlatform::Android);
}

bool BtnHwMiniGameActive::Shown() const {
    const AdComponent* ads = PublisherComponent<AdComponent>();
    return ads && ads->IsPlatform(GamePlatform::HwMiniGame);
}

bool BtnMoreActive::Shown() const {
    const AdComponent* ads = PublisherComponent<AdComponent>();
    return ads && ads->IsMoreWonderfulAllowed();
}

bool NativePlatformBtn::Shown() const {
    const AdComponent* ads = PublisherComponent<AdComponent>();
    // A missing ad component counts as not being a mini-game.
    return !ads || !ads->IsMiniGame();
}

}  // namespace KorvelGame
