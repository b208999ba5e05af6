/*
 * Keeps the list of free-running tweens in the current world's state and advances it from a hook
 * on that world's framework phase, which the first Add installs.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace dh {

namespace {

// The tweens running in this world, and whether its frame drives them yet.
struct RunningTweens {
    std::vector<std::shared_ptr<Tween>> tweens;
    bool hooked = false;
};

std::vector<std::shared_ptr<Tween>>& Running() { return WorldState<RunningTweens>().tweens; }

void Hook() {
    RunningTweens& running = WorldState<RunningTweens>();
    // Without this flag each Add would install another hook, and the tweens would advance several
    // times a frame.
    if (running.hooked) return;
    World::Current().AddPhaseHook(FramePhase::Framework,
                                  [] { Tweener::Update(Time::deltaTime, Time::unscaledDeltaTime); });
    running.hooked = true;
}

}  // namespace

void Tweener::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    Hook();
    Running().push_back(std::move(tween));
}

void Tweener::Remove(const Tween& tween) {
    std::erase_if(Running(), [&](const std::shared_ptr<Tween>& t) { return t.get() == &tween; });
}

int Tweener::Count() { return static_cast<int>(Running().size()); }

void Tweener::Update(float deltaTime, float unscaledDeltaTime) {
    // Callbacks may add tweens; those start with the next update.
    const std::vector<std::shared_ptr<Tween>> now = Running();
    // Walking a copy keeps the loop valid when a callback adds or removes tweens; one removed
    // during the pass still gets its step.
    for (const auto& tween : now) tween->Advance(tween->IsUnscaled() ? unscaledDeltaTime : deltaTime);
    // Paused tweens stay in the list; killed ones leave.
    std::erase_if(Running(), [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

void Tweener::KillAll() { Running().clear(); }

}  // namespace dh
