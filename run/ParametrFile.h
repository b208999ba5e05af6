#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dh {

// One entry of the save store: a key and its value as text. A slot without a name is empty.
struct ParametrFile {
    std::string name;
    std::string value;

    bool IsEmpty() const { return name.empty(); }
    // The entry as one line of the save file, before scrambling.
    std::string ToString() const { return name + std::string(delimiter) + value; }

    static constexpr int capacity = 200;
    static constexpr std::string_view delimiter = ":";
    static constexpr std::string_view StringTrue = "true";
    static constexpr std::string_view StringFalse = "false";

    // The whole store, scanned from slot 0 by every lookup.
    static std::array<ParametrFile, capacity> variables;
    // The table differs from the file.
    static bool makeSaveFile;
};

}  // namespace dh
