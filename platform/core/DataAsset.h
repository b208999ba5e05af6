#pragma once

#include <string>

#include "platform/core/Object.h"

namespace dh {

// Shared configuration read from assets/data/NAME.json: {"type": "Class", fields...}.
// Shared by every user and holding no per-object state.
class DataAsset : public Object {
public:
    const std::string& Name() const { return name; }

private:
    friend class AssetStore;
    std::string name;
};

}  // namespace dh
