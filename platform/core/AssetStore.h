#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dh {

class Object;

// Shared assets, loaded once by name ("folder/name") and kept until Clear(). Each folder
// has a loader: "templates" and "data" are built in, other layers add theirs
// (textures, sounds, ...). A name that cannot be loaded is reported once.
class AssetStore {
public:
    // `path` is the asset's file without extension: folder/name under the shipped assets,
    // or under the generated assets when only they hold it.
    using Loader = std::function<std::unique_ptr<Object>(const std::string& name, const std::string& path)>;

    static Object* Load(std::string_view name);
    template <class T>
    static T* Load(std::string_view name) {
        return dynamic_cast<T*>(Load(name));
    }

    // `extension` (".png") is the one the folder's files have; it decides which asset root
    // holds a name when both have files of that name. Empty: any file of that name.
    static void RegisterLoader(const std::string& folder, Loader loader, std::string extension = {});
    // The file of an asset without extension: under the shipped assets, or under the
    // generated ones when only they hold NAME`extension` (or, without one, any NAME.*).
    static std::string PathOf(std::string_view name, std::string_view extension = {});
    // Puts an asset in place under a name, as if it had been loaded (for built-in assets).
    static Object* Add(const std::string& name, std::unique_ptr<Object> asset);
    // The name an asset was loaded under, or null for anything else.
    static const std::string* NameOf(const Object* asset);
    // When `name` is being loaded right now (further up the stack), the chain of loads
    // that leads back to it ("templates/a -> templates/b -> templates/a"); else empty.
    static std::string LoadingChain(std::string_view name);
    static void Clear();
};

}  // namespace dh
