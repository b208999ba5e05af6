#pragma once

#include <string>

namespace dh {

// A duration in whole seconds as hours, minutes and seconds, e.g. "2 min. 5 sec.".
class DurationText {
public:
    // `russian` picks " ч. ", " мин. ", " сек.", else " h. ", " min. ", " sec.": the units speak
    // the language of the label they follow.
    // Seconds are left out once hours are shown.
    static std::string FullTime(int seconds, bool russian);
};

}  // namespace dh
