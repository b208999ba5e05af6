// The region service's answer, read through the key paths of the shipped configuration.
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "publisher/services/GameInfo.h"
#include "publisher/services/UserRegionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dh::LogCapture quiet;
    // Nested paths, with a bar between the keys: the province is looked up as data, then region,
    // then province.
    static const KorvelGame::GameInfo paths = [] {
        KorvelGame::GameInfo info;
        info.l_country = "data|country";
        info.l_pro = "data|region|province";
        info.l_city = "data|region|city";
        info.l_area = "data|area";
        info.l_ip = "data|ip";
        return info;
    }();
    // Edge cases of a path: a single key, an empty path, bars alone, a bar at the end and a bar at
    // the start.
    static const KorvelGame::GameInfo flat = [] {
        KorvelGame::GameInfo info;
        info.l_country = "country";
        info.l_pro = "";
        info.l_city = "||";
        info.l_area = "area|";
        info.l_ip = "|ip";
        return info;
    }();
    quiet.Clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The same answer is read with both sets of paths, each with its own error text. A region that
    // was read is also formatted; the string itself is not needed.
    for (const KorvelGame::GameInfo* info : {&paths, &flat}) {
        std::string error;
        if (const auto region = KorvelGame::UserRegionInfo::FromRegionAnswer(text, *info, error)) region->ToString();
    }
    return 0;
}
