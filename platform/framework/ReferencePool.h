#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "platform/framework/Reference.h"

namespace dh {

// Gives a pooled record back to its pool when its owner lets go of it.
struct ReturnToPool {
    void operator()(Reference* reference) const;
};

template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

// Process-wide pools of records, one per record class. Acquire hands out a cleared
// record (reused when one is free); dropping the Pooled handle returns it.
class ReferencePool {
public:
    template <class T>
    static Pooled<T> Acquire() {
        static_assert(std::is_base_of_v<Reference, T>);
        Reference* reused = Take(typeid(T));
        return Pooled<T>(reused ? static_cast<T*>(reused) : Created(new T()));
    }

    static void Release(Reference* reference);

    // Records of that class waiting in the pool, and records handed out and not returned.
    template <class T>
    static std::size_t UnusedCount() {
        return Unused(typeid(T));
    }
    template <class T>
    static std::size_t UsingCount() {
        return Using(typeid(T));
    }

    // Frees every waiting record; records still in use are unaffected.
    static void ClearAll();

private:
    static Reference* Take(std::type_index type);
    template <class T>
    static T* Created(T* fresh) {
        Count(typeid(T));
        return fresh;
    }
    static void Count(std::type_index type);
    static std::size_t Unused(std::type_index type);
    static std::size_t Using(std::type_index type);
};

}  // namespace dh
