#pragma once

#include <string>
#include <vector>

#include "gore/sprites/IScreenLoadingGame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Object;

// For a level opened without a loading screen (straight from its menu, or one door after
// another): runs the loading steps to their end as the scene wakes, before anything in it
// starts, so that its zombies show the damage stages the loading screen would prepare.
// Steps already done on an earlier visit find their work made and cost little.
class LoadingOnStart final : public Behaviour, public ILoadingScreen {
public:
    // A step that has not finished after this many calls is left, with a warning.
    static constexpr int maxCallsPerStep = 100000;

    std::vector<Ref<Object>> objects;

    static void Reflect(TypeBuilder<LoadingOnStart>& t);

    // Nothing shows the progress here.
    void SetProgressText(const std::string&) override {}

protected:
    void Awake() override;
};

}  // namespace dh
