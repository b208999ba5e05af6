#pragma once

#include <string>

#include "platform/core/Object.h"

namespace dh {

class LoadContext;

// Shared configuration read from assets/data/NAME.json: {"type": "Class", fields...}.
// Shared by every user and holding no per-object state.
class DataAsset : public Object {
public:
    const std::string& Name() const { return name; }

    // Runs once the file's fields and references are read; an asset that finds itself
    // inconsistent fails here through `ctx`, naming the file, the asset and the name.
    virtual void Loaded(const LoadContext& ctx) { (void)ctx; }

private:
    friend class AssetStore;
    std::string name;
};

}  // namespace dh
