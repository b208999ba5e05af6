#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Button.h"

namespace KorvelGame {

enum class TypeBanner {
    Banner = 0,
    BannerTop = 1,
    BannerBottom = 2,
    Interstitial = 3,
    NonSkippableVideo = 4,
    RewardedVideo = 5
};

// A banner component that scenes may carry: it keeps its settings and does nothing, since
// every advertisement goes through the ad facade.
class BannerAppodeal : public dh::Behaviour {
public:
    TypeBanner type = TypeBanner::Banner;
    std::string appKey;
    bool GDPR = true;
    bool showStartScene = false;
    std::vector<std::string> disableNetwork;
    int firstTimeShow = 0;
    int intervalShow = 0;
    int stepRequest = 2;
    std::vector<dh::Ref<dh::Button>> buttonShow;
    bool hideOnDestroy = false;
    bool testMode = false;
    int adType = 0;

    static inline bool visible = false;
    static inline int stepsLeftRequest = 0;
    static inline int markTimeShow = 0;
    static inline bool solveRequest = true;

    static void Reflect(dh::TypeBuilder<BannerAppodeal>& t);

    void RequestBanner() {}
    void Show(int) {}
    void Show() {}
    // The advertising plugin's interstitial listener.
    void OnInterstitialLoaded(bool) {}
    void OnInterstitialFailedToLoad() {}
    void OnInterstitialShown() {}
    void OnInterstitialClosed() {}
    void OnInterstitialClicked() {}
    void OnInterstitialExpired() {}
};

}  // namespace KorvelGame
