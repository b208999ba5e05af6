#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <typeindex>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace dh {

// A multicast callback taking a T: an ordered list of methods bound to objects. Two
// listeners are equal when they hold the same methods on the same objects in the same
// order, so an owner can register one of its methods again without doubling it.
// Calls whose object is gone are skipped.
template <class T>
class ComponentListener {
public:
    ComponentListener() = default;

    template <class C>
    static ComponentListener Of(C& target, void (C::*method)(T&)) {
        static_assert(sizeof(method) <= sizeof(Call::methodKey), "member pointer larger than expected");
        Call call;
        call.target.Reset(static_cast<Object*>(&target));
        call.targetKey = static_cast<const Object*>(&target);
        call.methodType = std::type_index(typeid(method));
        std::memcpy(call.methodKey.data(), &method, sizeof(method));
        call.invoke = [&target, method](T& arg) { (target.*method)(arg); };
        ComponentListener listener;
        listener.calls.push_back(std::move(call));
        return listener;
    }

    bool Empty() const { return calls.empty(); }
    int Count() const { return static_cast<int>(calls.size()); }

    // Appends the calls of `other`.
    void Add(const ComponentListener& other) { calls.insert(calls.end(), other.calls.begin(), other.calls.end()); }

    // Removes the last run of calls equal to those of `other`; nothing when there is none.
    void Remove(const ComponentListener& other) {
        const std::size_t n = other.calls.size();
        if (n == 0 || n > calls.size()) return;
        for (std::size_t start = calls.size() - n + 1; start-- > 0;) {
            if (std::equal(other.calls.begin(), other.calls.end(),
                           calls.begin() + static_cast<std::ptrdiff_t>(start))) {
                calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(start),
                            calls.begin() + static_cast<std::ptrdiff_t>(start + n));
                return;
            }
        }
    }

    bool operator==(const ComponentListener& other) const { return calls == other.calls; }

    void Invoke(T& arg) const {
        const std::vector<Call> current = calls;  // a call may register further listeners
        for (const Call& call : current)
            if (call.target) call.invoke(arg);
    }

private:
    struct Call {
        Ref<Object> target;
        const Object* targetKey = nullptr;
        std::type_index methodType = std::type_index(typeid(void));
        std::array<unsigned char, 2 * sizeof(void*)> methodKey{};
        Delegate<void(T&)> invoke;

        bool operator==(const Call& o) const {
            return targetKey == o.targetKey && methodType == o.methodType && methodKey == o.methodKey;
        }
    };

    std::vector<Call> calls;
};

}  // namespace dh
