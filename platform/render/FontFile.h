#pragma once

#include <string>

namespace dh {

// Finds the file of an installed font family; empty when this family is not installed.
class FontFile {
public:
    static std::string Find(const std::string& family);
};

}  // namespace dh
