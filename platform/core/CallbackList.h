#pragma once

#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/MethodArg.h"
#include "platform/core/Ref.h"

namespace dh {

// A call bound in scene data: a method of a component (or of the game object itself)
// called by name, with a fixed argument or with the one the list is invoked with.
struct PersistentCall {
    Ref<Object> target;
    std::string method;  // "TypeName.MethodName"
    MethodArg arg;
    bool fixedArg = false;

    void Invoke(const MethodArg& dynamicArg) const;
};

// Callbacks fired by buttons, events and timers: the persistent calls of the scene data
// first, then the listeners added by code.
template <class... Args>
class CallbackList {
    static_assert(sizeof...(Args) <= 1, "callbacks carry at most one argument");

public:
    void AddListener(Delegate<void(Args...)> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    int PersistentCallCount() const { return static_cast<int>(calls.size()); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const {
        MethodArg dynamicArg;
        if constexpr (sizeof...(Args) == 1) ((dynamicArg = ToArg(args)), ...);
        const auto persistent = calls;  // a call may rebuild the list it came from
        for (const auto& call : persistent) call.Invoke(dynamicArg);
        const auto current = listeners;
        for (const auto& listener : current) listener(args...);
    }

    std::vector<PersistentCall> calls;

private:
    template <class A>
    static MethodArg ToArg(const A& a) {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, bool>) return a;
        else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return static_cast<int>(a);
        else if constexpr (std::is_floating_point_v<D>) return static_cast<float>(a);
        else if constexpr (std::is_convertible_v<D, std::string>) return std::string(a);
        else return static_cast<Object*>(a);
    }

    std::vector<Delegate<void(Args...)>> listeners;
};

using Callback = CallbackList<>;

namespace detail {
void ReadPersistentCalls(const nlohmann::json& j, std::vector<PersistentCall>& out, LoadContext& ctx);
void WritePersistentCalls(const std::vector<PersistentCall>& calls, nlohmann::json& out);
void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to, const CloneMap& map);
}  // namespace detail

// In scene data a callback list is a list of {"target": path, "method": "Type.Method", "arg": value}.
template <class... Args>
struct FieldTraits<CallbackList<Args...>> {
    static void Read(const nlohmann::json& j, CallbackList<Args...>& out, LoadContext& ctx) {
        detail::ReadPersistentCalls(j, out.calls, ctx);
    }
    static void Write(const CallbackList<Args...>& c, nlohmann::json& out) {
        detail::WritePersistentCalls(c.calls, out);
    }
    static void Copy(const CallbackList<Args...>& from, CallbackList<Args...>& to, const CloneMap& map) {
        detail::CopyPersistentCalls(from.calls, to.calls, map);
    }
};

}  // namespace dh
