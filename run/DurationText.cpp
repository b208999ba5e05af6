/*
 * Peels hours and then minutes off the seconds: 3725 gives "1 h. 2 min. ", 125 gives "2 min. 5
 * sec.".
 */
#include "run/DurationText.h"

#include <cstdlib>

namespace dh {

std::string DurationText::FullTime(int seconds, bool russian) {
    const char* const hours = russian ? " ч. " : " h. ";
    const char* const minutes = russian ? " мин. " : " min. ";
    const char* const secondsUnit = russian ? " сек." : " sec.";
    const long long total = seconds;  // |INT_MIN| does not fit an int
    const long long magnitude = std::llabs(total);
    long long rest = total;
    std::string text;
    if (magnitude >= 3600) {
        text += std::to_string(rest / 3600) + hours;
        rest %= 3600;
    }
    if (std::llabs(rest) >= 60) {
        text += std::to_string(rest / 60) + minutes;
        rest %= 60;
    }
    // A zero remainder adds nothing, so 120 gives "2 min. " with its trailing blank and 0 gives an
    // empty text.
    if (rest != 0 && magnitude < 3600) text += std::to_string(rest) + secondsUnit;
    return text;
}

}  // namespace dh
