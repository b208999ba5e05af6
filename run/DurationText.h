#pragma once

#include <string>

namespace dh {

// A duration in whole seconds as hours, minutes and seconds, e.g. "2 min. 5 sec.".
class DurationText {
public:
    // `russian` picks the primary units (" 时. ", " 分. ", " 秒."), else " h. ", " min. ", " sec.".
    // Seconds are left out once hours are shown.
    static std::string FullTime(int seconds, bool russian);
};

}  // namespace dh
