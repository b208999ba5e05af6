/*
 * Carries the reading of a data file through two phases: references are queued with Defer while
 * objects are built, then ResolveDeferred runs them. Failures leave as a DataError naming the
 * file, object and field. CloneMap needs its pairs added and then sorted before Map can look them
 * up.
 */
#include "platform/core/LoadContext.h"

#include <algorithm>

#include "platform/core/AssetStore.h"
#include "platform/core/DataError.h"
#include "platform/core/GameObject.h"

namespace dh {

void LoadContext::Fail(std::string_view message) const {
    std::string text = file;
    if (!objectPath.empty()) text += ": " + objectPath;
    if (!fieldName.empty()) text += ": field '" + fieldName + "'";
    text += ": ";
    text += message;
    throw DataError(text);
}

GameObject* LoadContext::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so a path that fails under one is tried under the next.
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

void LoadContext::Defer(Delegate<void()> resolve) { deferred.push_back(std::move(resolve)); }

void LoadContext::ResolveDeferred() {
    // Resolving may defer more (references inside assets loaded on the way).
    for (std::size_t i = 0; i < deferred.size(); ++i) {
        // Moved out first, since a Defer made during the call can reallocate the list.
        auto resolve = std::move(deferred[i]);
        resolve();
    }
    deferred.clear();
}

Object* LoadContext::LoadAsset(std::string_view name) const {
    if (const std::string chain = AssetStore::LoadingChain(name); !chain.empty()) Fail("asset cycle " + chain);
    Object* asset = AssetStore::Load(name);
    if (!asset) Fail("no asset '" + std::string(name) + "'");
    return asset;
}

void CloneMap::Add(const Object* from, Object* to) { pairs.emplace_back(from, to); }

void CloneMap::Sort() {
    std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
}

Object* CloneMap::Map(Object* o) const {
    if (!o) return nullptr;
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), o,
                                     [](const auto& p, const Object* key) { return p.first < key; });
    // The search stops at the first key not less than `o`, so a source that was never added meets
    // another key or the end, and `o` comes back unchanged.
    return it != pairs.end() && it->first == o ? it->second : o;
}

}  // namespace dh
