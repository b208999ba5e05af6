/*
 * Counts presses that follow each other closely and requests the scene when enough have come in a
 * row.
 */
#include "publisher/test/HiddenSceneEntry.h"

#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace KorvelGame {

void HiddenSceneEntry::Reflect(dh::TypeBuilder<HiddenSceneEntry>& t) {
    t.Field("sceneName", &HiddenSceneEntry::sceneName)
        .Field("taps", &HiddenSceneEntry::taps)
        .Field("withinSeconds", &HiddenSceneEntry::withinSeconds)
        .Method("Tap", &HiddenSceneEntry::Tap);
}

void HiddenSceneEntry::Tap() {
    const float now = dh::Time::unscaledTime;
    // With one second allowed, presses at 0, 0.9 and 1.8 count 1, 2, 3, and one at 3.0 starts over
    // at 1.
    count = now - lastTap <= withinSeconds ? count + 1 : 1;
    lastTap = now;
    if (count < taps) return;
    count = 0;
    dh::World::Current().RequestSceneLoad(sceneName);
}

}  // namespace KorvelGame
