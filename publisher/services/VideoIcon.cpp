/*
 * On waking, shows or hides its own object by the reward icon setting; without an ad component it
 * stays hidden.
 */
#include "publisher/services/VideoIcon.h"

#include "publisher/services/AdComponent.h"
#include "publisher/services/PublisherComponent.h"

namespace KorvelGame {

void VideoIcon::Awake() {
    const AdComponent* ads = PublisherComponent<AdComponent>();
    GetGameObject().SetActive(ads && ads->RewardIconEnable());
}

}  // namespace KorvelGame
