#pragma once

#include <memory>
#include <string>

#include "platform/core/DataAsset.h"

namespace KorvelGame {

// A built-in text, referenced from scene data as "@publisher/NAME" (the file
// assets/publisher/NAME.json, kept as text).
class TextAsset : public dh::DataAsset {
public:
    static constexpr const char* Folder = "publisher";

    const std::string& Text() const { return text; }

    // The asset loader of the folder; null when the file cannot be read.
    static std::unique_ptr<dh::Object> Load(const std::string& name, const std::string& path);

private:
    std::string text;
};

}  // namespace KorvelGame
