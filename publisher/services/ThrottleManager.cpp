#include "publisher/services/ThrottleManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace KorvelGame {

namespace {

dh::Ref<ThrottleManager>& Owned() { return dh::WorldState<ThrottleOwner>().instance; }

}  // namespace

ThrottleManager& ThrottleManager::Instance() {
    if (ThrottleManager* live = Owned().Get(); live && !live->IsDestroying()) return *live;
    if (auto* found = dh::FindObjectOfType<ThrottleManager>(); found && !found->IsDestroying()) {
        Owned() = found;
        return *found;
    }
    dh::GameObject* holder = dh::GameObject::Create("ThrottleManager");
    dh::DontDestroyOnLoad(*holder);
    auto* created = holder->AddComponent<ThrottleManager>();
    Owned() = created;
    return *created;
}

void ThrottleManager::Awake() {
    if (ThrottleManager* other = Owned().Get(); other && other != this && !other->IsDestroying()) {
        dh::Destroy(&GetGameObject());
        return;
    }
    Owned() = this;
}

void ThrottleManager::OnDestroy() {
    isThrottling.clear();
    throttleStamp.clear();
    if (Owned().Get() == this) Owned().Reset();
}

void ThrottleManager::Throttle(const std::string& id, const std::function<void()>& f, float cd) {
    if (IsThrottling(id)) return;
    // Marked before the action runs, so an action that asks again is dropped.
    isThrottling[id] = true;
    const std::uint64_t stamp = nextStamp++;
    throttleStamp[id] = stamp;
    if (f) f();
    // The action may cancel its own key, or cancel it and throttle it again. In both cases this
    // call starts no clear, since the key is gone or carries a newer stamp. Testing IsThrottling
    // first also keeps the [] lookup from adding a stamp for a cancelled key.
    if (IsThrottling(id) && throttleStamp[id] == stamp) StartRoutine(ClearAfter(id, stamp, cd));
}

void ThrottleManager::Throttle(dh::Component& target, const std::string& method, float cd) {
    dh::Ref<dh::Component> held(&target);
    // Targets that share a method name share one cool-down. A missing method is only logged, and
    // its key still cools down.
    Throttle(
        method,
        [held, method] {
            dh::Component* live = held.Get();
            if (!live) return;
            if (!live->Type() || !live->Type()->Call(*live, method))
                dh::Log::Warning("ThrottleManager: " + live->GetGameObject().Path() + " has no method " + method);
        },
        cd);
}

// The id is taken by value because the coroutine outlives the caller's string.
dh::Routine ThrottleManager::ClearAfter(std::string id, std::uint64_t stamp, float cd) {
    co_await dh::WaitSeconds(cd);
    auto key = isThrottling.find(id);
    if (key == isThrottling.end()) co_return;
    // If stamp 1 is cancelled and the key is throttled again as stamp 2, the first wait ends here
    // and leaves the second running.
    if (auto owner = throttleStamp.find(id); owner != throttleStamp.end() && owner->second != stamp) co_return;
    key->second = false;
}

void ThrottleManager::CancelThrottle(const std::string& id) {
    if (isThrottling.erase(id) == 0) return;
    throttleStamp.erase(id);
    dh::Log::Info("已取消节流函数: " + id);
}

void ThrottleManager::CancelAllThrottles() {
    isThrottling.clear();
    throttleStamp.clear();
    dh::Log::Info("已取消所有节流函数");
}

int ThrottleManager::GetActiveThrottleCount() const { return static_cast<int>(isThrottling.size()); }

bool ThrottleManager::IsThrottling(const std::string& id) const {
    auto key = isThrottling.find(id);
    return key != isThrottling.end() && key->second;
}

}  // namespace KorvelGame
