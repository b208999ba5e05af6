/*
 * Loads assets by "folder/name" and owns them in one process-wide store. Load answers from the
 * cache first; otherwise the part before the slash picks a loader, PathOf finds the file's place
 * under the asset roots, and the result is cached, null included. Loaders may call Load again for
 * assets they depend on, and the stack of running names decides whether a DataError is logged here
 * or passed to the outer load. Pointers handed out stay valid until the asset is replaced or Clear
 * runs.
 */
#include "platform/core/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/DataAsset.h"
#include "platform/core/DataError.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonFile.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectReader.h"
#include "platform/core/TypeRegistry.h"

namespace dh {
namespace {

struct Store {
    std::map<std::string, std::unique_ptr<Object>, std::less<>> assets;  // null: failed once
    // The reverse index behind NameOf. It must lose an entry before the asset is destroyed, or a
    // new object at the same address could be taken for the old asset.
    std::map<const Object*, std::string> names;
    struct FolderLoader {
        AssetStore::Loader load;
        std::string extension;
    };
    std::map<std::string, FolderLoader, std::less<>> loaders;
    std::vector<std::string> loading;  // names whose loaders are running, outermost first
};

Store& TheStore() {
    static Store store;
    return store;
}

// The file's document, or null after logging why it cannot be read.
std::optional<JsonFile> ReadJson(const std::string& file) {
    JsonFile read = JsonFile::Read(file);
    if (read.Missing()) {
        Log::Error("Asset file not found: " + file);
        return std::nullopt;
    }
    if (!read.Ok()) {
        Log::Error(read.Error());
        return std::nullopt;
    }
    return read;
}

// An unreadable file gives null rather than an exception, so Load caches the failure without a
// second log line.
std::unique_ptr<Object> LoadTemplate(const std::string&, const std::string& path) {
    const std::string file = path + ".json";
    const std::optional<JsonFile> read = ReadJson(file);
    if (!read) return nullptr;
    return ObjectReader::ReadObject(read->Root(), file);
}

std::unique_ptr<Object> LoadDataAsset(const std::string& name, const std::string& path) {
    const std::string file = path + ".json";
    const std::optional<JsonFile> read = ReadJson(file);
    if (!read) return nullptr;
    const nlohmann::json& data = read->Root();
    LoadContext ctx(file);
    ctx.objectPath = name;
    // The lines after each Fail rely on it not returning: the type name is read, and the type
    // used, without another check.
    if (!data.is_object() || !data.contains("type") || !data["type"].is_string())
        ctx.Fail("a data asset needs a \"type\"");
    const std::string typeName = data["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) ctx.Fail("unknown asset type '" + typeName + "'");
    std::unique_ptr<Object> asset = type->Create();
    if (!dynamic_cast<DataAsset*>(asset.get())) ctx.Fail("'" + typeName + "' is not a data asset");
    type->Read(*asset, data, ctx, {"type"});
    // References put off during Read are resolved before Loaded runs, so Loaded can use them. This
    // has to happen while ctx exists, since deferred work may hold a reference to it.
    ctx.ResolveDeferred();
    static_cast<DataAsset*>(asset.get())->Loaded(ctx);
    return asset;
}

}  // namespace

Object* AssetStore::Load(std::string_view name) {
    Store& store = TheStore();
    // A cached null is returned as well, so a name that failed before gives null at once, without
    // a new attempt or message.
    if (auto it = store.assets.find(name); it != store.assets.end()) return it->second.get();
    const std::string key(name);
    const auto slash = name.find('/');
    // Without a slash the whole name becomes the folder. A bare "templates" therefore does find a
    // loader, which is why the slash is tested again before loading.
    const std::string folder(name.substr(0, slash));
    Loader loader;
    std::string extension;
    if (folder == "templates" || folder == "data") {
        loader = folder == "templates" ? LoadTemplate : LoadDataAsset;
        extension = ".json";
    } else if (auto l = store.loaders.find(folder); l != store.loaders.end()) {
        loader = l->second.load;
        extension = l->second.extension;
    }
    std::unique_ptr<Object> asset;
    if (!loader || slash == std::string_view::npos) {
        Log::Error("No loader for asset '" + key + "'");
    } else {
        // Takes the name off the stack on return and on any exception. Unwinding destroys the
        // guard before the catch block starts, so there `loading` holds only the outer loads.
        struct Loading {
            std::vector<std::string>& names;
            ~Loading() { names.pop_back(); }
        };
        store.loading.push_back(key);
        try {
            const Loading guard{store.loading};
            asset = loader(key, PathOf(key, extension));
        } catch (const DataError& e) {
            // Cached before the rethrow, so each asset along a failing chain is remembered as
            // failed. If a template loads a data asset that throws, both names end up null and
            // only the template's Load logs.
            store.assets[key] = nullptr;
            // An asset loaded on the way to another one hands its error to the outer
            // load, so the reason is reported once and where the load was asked for.
            if (!store.loading.empty()) throw;
            Log::Error(e.what());
            return nullptr;
        }
    }
    // Failures are remembered too, so a missing asset is reported once.
    Object* raw = asset.get();
    if (raw) store.names[raw] = key;
    // The name is set after the loader has returned, so DataAsset::Loaded runs before it is
    // assigned here.
    if (auto* data = dynamic_cast<DataAsset*>(raw)) data->name = key;
    store.assets[key] = std::move(asset);
    return raw;
}

void AssetStore::RegisterLoader(const std::string& folder, Loader loader, std::string extension) {
    TheStore().loaders[folder] = {std::move(loader), std::move(extension)};
}

std::string AssetStore::PathOf(std::string_view name, std::string_view extension) {
    const std::filesystem::path relative(name);
    for (const std::string& root : {Application::AssetsPath(), Application::GeneratedAssetsPath()}) {
        const std::filesystem::path file = std::filesystem::path(root) / relative;
        std::error_code ec;
        if (!extension.empty()) {
            // The extension is appended as text, so a dot inside the name survives: "data/a.b"
            // looks for "data/a.b.json".
            if (std::filesystem::exists(file.string() + std::string(extension), ec)) return file.string();
            continue;
        }
        // Compares names without their last extension: "sounds/click" matches click.wav. A root
        // lacking the folder sets the error code and gives an empty range, so the search moves on.
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec))
            if (entry.path().stem() == relative.filename()) return file.string();
    }
    // With no file in either root the shipped path is returned, so a loader's "not found" message
    // names that place.
    return (std::filesystem::path(Application::AssetsPath()) / relative).string();
}

Object* AssetStore::Add(const std::string& name, std::unique_ptr<Object> asset) {
    Store& store = TheStore();
    Object* raw = asset.get();
    // The old asset is destroyed by the assignment below, so its reverse entry goes first.
    // Pointers to it are invalid afterwards.
    if (auto old = store.assets.find(name); old != store.assets.end() && old->second)
        store.names.erase(old->second.get());
    if (raw) store.names[raw] = name;
    if (auto* data = dynamic_cast<DataAsset*>(raw)) data->name = name;
    store.assets[name] = std::move(asset);
    return raw;
}

const std::string* AssetStore::NameOf(const Object* asset) {
    const Store& store = TheStore();
    const auto it = store.names.find(asset);
    return it != store.names.end() ? &it->second : nullptr;
}

std::string AssetStore::LoadingChain(std::string_view name) {
    const std::vector<std::string>& loading = TheStore().loading;
    const auto first = std::find(loading.begin(), loading.end(), name);
    if (first == loading.end()) return {};
    std::string chain;
    // Starts at the name itself, not at the outermost load: with x, a and b loading, asking for a
    // gives "a -> b -> a".
    for (auto it = first; it != loading.end(); ++it) chain += *it + " -> ";
    return chain + std::string(name);
}

// Registered loaders stay, so assets can be loaded again straight away, and remembered failures
// get a new attempt.
void AssetStore::Clear() {
    Store& store = TheStore();
    store.names.clear();
    store.assets.clear();
}

}  // namespace dh
