#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace dh::test {

// A copy of the shipped assets under `root`, made the game's asset root for its lifetime,
// so that a test can change a number of a shipped file and load it as the game does.
class ShippedAssetsCopy {
public:
    explicit ShippedAssetsCopy(const std::filesystem::path& root);
    ~ShippedAssetsCopy();
    ShippedAssetsCopy(const ShippedAssetsCopy&) = delete;
    ShippedAssetsCopy& operator=(const ShippedAssetsCopy&) = delete;

    // Lets `change` edit the document of `file` ("scenes/crowd_1.json") and writes it back.
    void Change(const std::string& file, const std::function<void(nlohmann::json&)>& change) const;
    // Puts the shipped `file` back.
    void Restore(const std::string& file) const;

private:
    std::filesystem::path root;
    std::string shipped;
};

}  // namespace dh::test
