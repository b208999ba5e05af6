#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Object.h"

namespace dh {

// A weak reference: reads as missing (null) once its target has been deleted.
// T is an Object type or an interface implemented by one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT: a null reference reads naturally as nullptr
    Ref(T* target) { Reset(target); }  // NOLINT: assignment from a pointer is the common case

    T* Get() const {
        Object* o = handle.Target();
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(o);
        else return dynamic_cast<T*>(o);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset(T* target = nullptr) {
        if (!target) {
            handle.Reset();
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) handle = static_cast<Object*>(target)->Handle();
        else handle = dynamic_cast<Object*>(target)->Handle();
    }

    Object* GetObject() const { return handle.Target(); }

private:
    ObjectHandle handle;
};

}  // namespace dh
