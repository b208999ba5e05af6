/*
 * Checks the text that DurationText::FullTime makes of a number of seconds in English and Russian.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "run/DurationText.h"

namespace dh::test {
namespace {

TEST(DurationTextTest, HoursMinutesAndSeconds) {
    struct Case {
        int seconds;
        bool russian;
        std::string text;
    };
    // Division cuts towards zero, so each part keeps the sign. INT_MIN is -596523 hours with -848
    // s left, which is -14 minutes and -8 s, and the seconds are dropped because hours show.
    const Case cases[] = {
        {3725, false, "1 h. 2 min. "},  // seconds dropped once hours show
        {125, false, "2 min. 5 sec."},
        {60, false, "1 min. "},
        {59, false, "59 sec."},
        {0, false, ""},
        {3600, false, "1 h. "},
        {-125, false, "-2 min. -5 sec."},
        {7260, true, "2 ч. 1 мин. "},
        {61, true, "1 мин. 1 сек."},
        {INT_MIN, false, "-596523 h. -14 min. "},
    };
    for (const Case& c : cases) EXPECT_EQ(DurationText::FullTime(c.seconds, c.russian), c.text) << c.seconds;
}

}  // namespace
}  // namespace dh::test
