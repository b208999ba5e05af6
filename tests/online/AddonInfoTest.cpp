/*
 * Checks how the details of a run are collected as text and handed over, with score and playing
 * time, when the game ends. AddonInfo appends to a temporary text, and GameOver moves that text
 * on, empties it and adds the run's seconds to a stored total. All of this is static state, so a
 * test that repeats a step has to clear the text itself.
 */
#include <limits>

#include <gtest/gtest.h>

#include "online/Highscores.h"
#include "online/PlayerPrefs.h"
#include "online/SendHighscores.h"
#include "platform/core/Time.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

using AddonInfoTest = OnlineFixture;

TEST_F(AddonInfoTest, DetailsAreTrimmedAndCommasBecomePoints) {
    struct Case {
        std::string name, value, expected;
    };
    const Case cases[] = {
        {"kills", "12", "kills: 12,"},
        {"  mode ", " rooms\t", "mode: rooms,"},
        {"weap,ons", "a,b", "weap.ons: a.b,"},
        {"", "5", ""},
        {"deaths", "   ", ""},
    };
    for (const Case& c : cases) {
        // AddonInfo appends, so without this each case would also contain the ones before it.
        SendHighscores::AddonInfoTemp().clear();
        SendHighscores::AddonInfo(c.name, c.value);
        EXPECT_EQ(SendHighscores::AddonInfoTemp(), c.expected) << "name '" << c.name << "' value '" << c.value << "'";
    }
}

TEST_F(AddonInfoTest, OtherFormsAppendInOrder) {
    // The third argument is cut from the value: "2 min. 5 sec." becomes "2 min. 5".
    SendHighscores::AddonInfo("time", "2 min. 5 sec.", " sec.");
    SendHighscores::AddonInfo("kills", 7);
    SendHighscores::AddonInfo("speed", 1.5f);
    // The form with one argument adds its text as it is, keeping the comma inside and adding none
    // at the end.
    SendHighscores::AddonInfo("raw,text");
    EXPECT_EQ(SendHighscores::AddonInfoTemp(), "time: 2 min. 5,kills: 7,speed: 1.5,raw,text");
}

TEST_F(AddonInfoTest, GameOverHandsTheDetailsOnAndSumsThePlayingTime) {
    PlayerPrefs::SetInt("highscoresTotalTime", 100);
    SendHighscores::AddonInfo("mode", "rooms");
    SendHighscores::GameOver(450, 30, "afterRooms");
    EXPECT_EQ(Highscores::Scores(), 450);
    EXPECT_EQ(SendHighscores::IdForm(), "afterRooms");
    EXPECT_EQ(SendHighscores::AddonInfo(), "mode: rooms,");
    EXPECT_TRUE(SendHighscores::AddonInfoTemp().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("highscoresTotalTime"), 130);
    // TimeGame is the sum over all runs, 100 + 30, not the length of this one.
    EXPECT_EQ(SendHighscores::TimeGame(), 130);
}

TEST_F(AddonInfoTest, ThePlayingTimeStopsAtTheLargestNumberInsteadOfWrapping) {
    PlayerPrefs::SetInt("highscoresTotalTime", std::numeric_limits<int>::max());
    // Adding 90 to the largest int would overflow, so the sum is held at the limit.
    SendHighscores::GameOver(450, 90, "afterRooms");
    EXPECT_EQ(PlayerPrefs::GetInt("highscoresTotalTime"), std::numeric_limits<int>::max());
    EXPECT_EQ(SendHighscores::TimeGame(), std::numeric_limits<int>::max());
}

TEST_F(AddonInfoTest, GameOverWithoutATimeMeasuresFromTheLastStart) {
    SendHighscores::StartTime() = 3;
    Step(250, 0.02f);  // 5 seconds
    SendHighscores::GameOver(10, "form");
    // The clock stands at 5 and the start at 3, so the run took 2 seconds. The start then moves to
    // 5, so the next run does not count them again.
    EXPECT_EQ(SendHighscores::TimeGame(), 2);
    EXPECT_EQ(SendHighscores::StartTime(), 5);
}

TEST_F(AddonInfoTest, AFinishedRunsDetailsScoreAndTimeReachTheClient) {
    SendHighscores::AddonInfo("money", "1,5");
    SendHighscores::GameOver(99, 12, "form");
    EXPECT_EQ(SendHighscores::AddonInfo(), "money: 1.5,");
    EXPECT_EQ(Highscores::Scores(), 99);
    EXPECT_EQ(SendHighscores::TimeGame(), 12);
}

TEST_F(AddonInfoTest, PreferencesSurviveASaveAndAReload) {
    PlayerPrefs::SetString("currentPlayerName", "Вася");
    PlayerPrefs::SetInt("highscoresPlayerID", 4321);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Empties the values in memory, so the checks below can only pass with what was saved.
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetString("currentPlayerName"), "Вася");
    EXPECT_EQ(PlayerPrefs::GetInt("highscoresPlayerID"), 4321);
    // Asking for a number under a key that holds text gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("currentPlayerName", -1), -1);
}

}  // namespace
}  // namespace dh::test
