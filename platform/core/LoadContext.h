#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Delegate.h"

namespace dh {

class GameObject;
class Object;

// State of one data file being read into objects: where we are (for messages), the
// objects it made, and the references to resolve once they all exist.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file(std::move(file)) {}

    const std::string& File() const { return file; }
    std::string objectPath;  // path of the object being read
    std::string fieldName;   // field being read, when inside one

    [[noreturn]] void Fail(std::string_view message) const;

    // Roots of the file, for resolving object paths.
    std::vector<GameObject*> roots;
    GameObject* FindByPath(std::string_view path) const;

    // Resolution of a reference field, run after every object of the file exists.
    void Defer(Delegate<void()> resolve);
    void ResolveDeferred();

    // A reference written "@folder/name" names a shared asset.
    Object* LoadAsset(std::string_view name) const;

private:
    std::string file;
    std::vector<Delegate<void()>> deferred;
};

// Old -> new objects while a hierarchy is cloned, so internal references can follow.
class CloneMap {
public:
    void Add(const Object* from, Object* to);
    // The copy of `o`, or `o` itself when it lies outside the cloned hierarchy.
    Object* Map(Object* o) const;

private:
    std::vector<std::pair<const Object*, Object*>> pairs;  // sorted by source
    friend class World;
    void Sort();
};

}  // namespace dh
