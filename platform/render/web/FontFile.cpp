#include "platform/render/FontFile.h"

#include <filesystem>
#include <map>

namespace dh {

// The page carries its fonts in /fonts (the CJK one cut to the glyphs of the game's texts).
std::string FontFile::Find(const std::string& family) {
    static const std::map<std::string, std::string> files = {{"DejaVu Sans", "/fonts/DejaVuSans.ttf"},
                                                             {"WenQuanYi Zen Hei", "/fonts/wqy-zenhei.ttf"}};
    const auto found = files.find(family);
    std::error_code ignored;
    return found != files.end() && std::filesystem::is_regular_file(found->second, ignored) ? found->second
                                                                                            : std::string();
}

}  // namespace dh
