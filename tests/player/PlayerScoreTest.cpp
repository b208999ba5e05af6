#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "tests/player/PlayerRig.h"

namespace dh::test {
namespace {

class PlayerScoreTest : public PlayerRig {};

TEST_F(PlayerScoreTest, HitsEarnMoneyAndScoreByBodyPart) {
    struct Case {
        const char* part;
        float scaleScoresBullet;
        float scale;
        float money;
        float score;
    };
    const Case cases[] = {
        {"Голова", 1.0f, 1.0f, 10.0f, 5.0f},         // head, single bullet, living zombie
        {"Голова", 1.0f, 0.5f, 10.0f, 2.5f},         // the same hit on a corpse: money is not scaled
        {"Тело", 1.0f / 8.0f, 1.0f, 1.25f, 0.625f},  // a torso pellet of eight counts double its share
        {"Тело", 1.0f, 1.0f, 5.0f, 2.5f},           {"Рука", 1.0f, 1.0f, 2.0f, 1.0f},  // any other part
        {"Рука", 0.5f, 0.5f, 2.0f, 0.5f},      // two pellets: s doubles back to 1
        {"Голова", 2.0f, 1.0f, 20.0f, 10.0f},  // a share above 1 is not halved
        // A corpse's released parts, hit on their renderers, carry a suffix after their name.
        {"Голова.spr", 1.0f, 0.5f, 10.0f, 2.5f},
        {"Тело.spr", 1.0f, 0.5f, 5.0f, 1.25f},
        {"ArmFront.spr", 1.0f, 0.5f, 2.0f, 0.5f},
        {"Голова.sprite", 1.0f, 1.0f, 2.0f, 1.0f},  // only that suffix is a released part's
    };
    MakePlayer();
    for (const Case& c : cases) {
        GameObject part(c.part);
        const float moneyBefore = player->moneyHits();
        const float scoreBefore = player->scores();
        const float left = player->AddScoresHits(part, c.scaleScoresBullet, 100.0f, c.scale);
        EXPECT_FLOAT_EQ(player->moneyHits() - moneyBefore, c.money) << c.part << " s=" << c.scaleScoresBullet;
        EXPECT_FLOAT_EQ(player->scores() - scoreBefore, c.score) << c.part << " s=" << c.scaleScoresBullet;
        EXPECT_FLOAT_EQ(left, 100.0f - c.score);
    }
}

TEST_F(PlayerScoreTest, BudgetLimitsTheScoreButNotTheMoney) {
    MakePlayer();
    GameObject head("Голова");
    float budget = 40.0f;
    // Eight head hits of 5 points use up the 40 exactly, while each still pays 10 money.
    for (int hit = 0; hit < 8; ++hit) budget = player->AddScoresHits(head, 1.0f, budget, 1.0f);
    EXPECT_FLOAT_EQ(budget, 0.0f);
    EXPECT_FLOAT_EQ(player->scores(), 40.0f);
    EXPECT_FLOAT_EQ(player->moneyHits(), 80.0f);
    EXPECT_FLOAT_EQ(player->AddScoresHits(head, 1.0f, budget, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(player->scores(), 40.0f) << "a spent budget gives no score";
    EXPECT_FLOAT_EQ(player->moneyHits(), 90.0f) << "money keeps coming";
    // An arm hit is worth 1 point, more than the 0.4 left, so the result stops at 0, not -0.6.
    GameObject arm("Рука");
    EXPECT_FLOAT_EQ(player->AddScoresHits(arm, 1.0f, 0.4f, 1.0f), 0.0f) << "the budget never goes below 0";
}

TEST_F(PlayerScoreTest, TextsShowWholeMoneyAndScore) {
    GameObject texts("Texts");
    auto* money = texts.AddComponent<Text>();
    GameObject scoreObject("Score");
    auto* score = scoreObject.AddComponent<Text>();
    MakePlayer([&](Player& p) {
        p.textMoney = money;
        p.textScores = score;
    });
    GameObject torso("Тело");
    // Two such pellets add up to 2.5 money and 1.25 score; the texts show neither fraction.
    player->AddScoresHits(torso, 1.0f / 8.0f, 10.0f, 1.0f);
    player->AddScoresHits(torso, 1.0f / 8.0f, 10.0f, 1.0f);
    EXPECT_EQ(money->text, "$2");
    EXPECT_EQ(score->text, "1");
}

}  // namespace
}  // namespace dh::test
