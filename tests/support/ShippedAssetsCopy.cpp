/*
 * Copies the asset folder and points the application at the copy, so edits to JSON files never
 * touch the shipped ones. The destructor only points the path back; the copied files stay under
 * root.
 */
#include "tests/support/ShippedAssetsCopy.h"

#include <fstream>
#include <stdexcept>

#include "platform/core/Application.h"

namespace dh::test {

ShippedAssetsCopy::ShippedAssetsCopy(const std::filesystem::path& root)
    : root(root), shipped(Application::AssetsPath()) {
    std::filesystem::copy(shipped, root, std::filesystem::copy_options::recursive);
    Application::SetAssetsPath(root.string());
}

ShippedAssetsCopy::~ShippedAssetsCopy() { Application::SetAssetsPath(shipped); }

// Edits work on the copy as it stands, so they add up until Restore. The file is written only
// after the callback returns, so one that throws leaves it unchanged.
void ShippedAssetsCopy::Change(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
    const std::filesystem::path path = root / file;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("no shipped asset " + file);
    nlohmann::json document = nlohmann::json::parse(in);
    change(document);
    std::ofstream(path) << document.dump(1);
}

void ShippedAssetsCopy::Restore(const std::string& file) const {
    std::filesystem::copy_file(std::filesystem::path(shipped) / file, root / file,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace dh::test
