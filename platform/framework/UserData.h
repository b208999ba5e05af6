#pragma once

#include <any>

#include "platform/core/Object.h"

namespace dh {

// What a caller hands to an asynchronous request and gets back with its answer.
// Objects travel as Object*; any other value as itself.
using UserData = std::any;

inline Object* UserDataObject(const UserData& data) {
    auto* object = std::any_cast<Object*>(&data);
    return object ? *object : nullptr;
}

// True when the user data is exactly `owner`.
inline bool UserDataIs(const UserData& data, const Object* owner) { return owner && UserDataObject(data) == owner; }

template <class T>
T* UserDataAs(const UserData& data) {
    return dynamic_cast<T*>(UserDataObject(data));
}

}  // namespace dh
