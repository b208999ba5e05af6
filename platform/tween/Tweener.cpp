/*
 * Keeps the list of tweens that run on their own and advances them from a hook on the current
 * world's framework phase. Add installs the hook when it is needed, and Update walks a copy of the
 * list before it drops the killed tweens. The list and the hook are static state without any
 * locking.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

namespace dh {

namespace {

std::vector<std::shared_ptr<Tween>>& Running() {
    static std::vector<std::shared_ptr<Tween>> running;
    return running;
}

const World* hookedWorld = nullptr;
int hookId = 0;

void Hook() {
    if (!World::Exists() || hookedWorld == &World::Current()) return;
    hookId = World::Current().AddPhaseHook(FramePhase::Framework,
                                           [] { Tweener::Update(Time::deltaTime, Time::unscaledDeltaTime); });
    hookedWorld = &World::Current();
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
    // The copy's shared pointers keep a tween valid when an earlier callback takes it off the
    // list.
    for (const auto& tween : now) tween->Advance(tween->IsUnscaled() ? unscaledDeltaTime : deltaTime);
    // Paused tweens stay listed, and so do completed ones with autoKill off, so Play or Restart
    // can resume them.
    std::erase_if(Running(), [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

void Tweener::KillAll() {
    Running().clear();
    if (World::Exists() && hookedWorld == &World::Current()) World::Current().RemovePhaseHook(hookId);
    hookedWorld = nullptr;
    hookId = 0;
}

}  // namespace dh
