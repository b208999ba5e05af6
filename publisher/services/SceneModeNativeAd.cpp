/*
 * Tells AdMoments that a scene with a native advertisement has started.
 */
#include "publisher/services/SceneModeNativeAd.h"

#include "publisher/services/AdMoments.h"

namespace KorvelGame {

void SceneModeNativeAd::Start() { AdMoments::SceneWithNativeAdStarted(); }

}  // namespace KorvelGame
