/*
 * Reads a whole .json file into a new asset as raw text, without parsing it; the caller gives the
 * path without the extension.
 */
#include "publisher/shell/TextAsset.h"

#include <fstream>
#include <sstream>

namespace KorvelGame {

std::unique_ptr<dh::Object> TextAsset::Load(const std::string&, const std::string& path) {
    std::ifstream in(path + ".json", std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    auto asset = std::make_unique<TextAsset>();
    asset->text = text.str();
    return asset;
}

}  // namespace KorvelGame
