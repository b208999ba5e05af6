/*
 * Feeds argument lists, without a program name, to ParseLaunchOptions and checks the fields it
 * returns or the error it writes.
 */
#include <gtest/gtest.h>

#include "app/LaunchOptions.h"

namespace dh {
namespace {

TEST(LaunchOptionsTest, ReadsEveryOption) {
    std::string error;
    const auto o = ParseLaunchOptions(
        {"--scene", "yard", "--headless", "--frames", "120", "--fixed-dt", "0.02", "--seed", "7", "--screenshot",
         "a.png", "--data-dir", "d", "--input", "i.jsonl", "--stats"},
        error);
    // Stops the test on a failed parse, since the result is dereferenced below.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "yard");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_FLOAT_EQ(*o->fixedDt, 0.02f);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->input, "i.jsonl");
    EXPECT_TRUE(o->stats);
    EXPECT_FALSE(ParseLaunchOptions({"--headless"}, error)->stats);
}

TEST(LaunchOptionsTest, WrongOptionsGiveOneLineErrors) {
    // Each text need only occur within the error. "nan" has a case of its own because every
    // ordering comparison with it is false, so a plain test for 0 or less would let it through.
    // "-3" is taken as a value and refused as a number, while "--headless" after --scene is not
    // taken as a name.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--sceen", "x"}, "unknown option '--sceen'"},
        {{"--frames"}, "option --frames needs a number of frames"},
        {{"--frames", "-3"}, "--frames needs a whole number of 0 or more, not '-3'"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds above 0"},
        {{"--fixed-dt", "nan"}, "--fixed-dt needs seconds above 0"},
        {{"--seed", "-1"}, "--seed needs a whole number of 0 or more"},
        {{"--scene", "--headless"}, "option --scene needs a scene name"},
    };
    for (const auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(ParseLaunchOptions(args, error)) << args[0];
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace dh
