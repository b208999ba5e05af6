#include "screens/transitions/LoadingOnStart.h"

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "screens/transitions/LoadingSteps.h"

namespace dh {

void LoadingOnStart::Reflect(TypeBuilder<LoadingOnStart>& t) { t.Field("objects", &LoadingOnStart::objects); }

void LoadingOnStart::Awake() {
    // The steps draw their own numbers (the angles of the holes) and then leave the
    // sequence where it was: the level's fight, and a replay of it, do not depend on how
    // many damage lists the game ships.
    const std::uint64_t fight = Random::State();
    for (IScreenLoadingGame* step : LoadingSteps(objects)) {
        step->OnStartLoad(*this);
        int calls = 0;
        while (!step->OnStepLoad(*this)) {
            if (++calls < maxCallsPerStep) continue;
            Log::Warning(GetGameObject().Name() + ".LoadingOnStart: a loading step did not finish");
            break;
        }
    }
    Random::SetState(fight);
}

}  // namespace dh
