/*
 * Publishes the banner's settings by name to the type builder. The static members are left out,
 * since they belong to the class and not to one component in a scene.
 */
#include "publisher/test/BannerAppodeal.h"

#include "platform/core/TypeBuilder.h"

namespace KorvelGame {

// Scene data refers to these strings, so renaming one cuts off values stored under the old name.
void BannerAppodeal::Reflect(dh::TypeBuilder<BannerAppodeal>& t) {
    // Scene data names a component by "type", so the banner kind goes by "typeBanner".
    t.Field("typeBanner", &BannerAppodeal::type)
        .Field("appKey", &BannerAppodeal::appKey)
        .Field("GDPR", &BannerAppodeal::GDPR)
        .Field("showStartScene", &BannerAppodeal::showStartScene)
        .Field("disableNetwork", &BannerAppodeal::disableNetwork)
        .Field("firstTimeShow", &BannerAppodeal::firstTimeShow)
        .Field("intervalShow", &BannerAppodeal::intervalShow)
        .Field("stepRequest", &BannerAppodeal::stepRequest)
        .Field("buttonShow", &BannerAppodeal::buttonShow)
        .Field("hideOnDestroy", &BannerAppodeal::hideOnDestroy)
        .Field("testMode", &BannerAppodeal::testMode)
        .Field("adType", &BannerAppodeal::adType);
}

}  // namespace KorvelGame
