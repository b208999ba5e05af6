#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "gore/splicing/RigidbodyRender.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "tests/app/ShippedPlayerFixture.h"

namespace dh::test {
namespace {

// The shipped player paid for hits on the parts of a shipped walker.
class PlayerScoreTest : public ShippedPlayerFixture {
protected:
    void SetUp() override {
        ShippedPlayerFixture::SetUp();
        Load();
        const auto* original = AssetStore::Load<GameObject>("templates/zombies/walker");
        ASSERT_NE(original, nullptr);
        walker = Instantiate(*original);
        walker->GetTransform().SetPosition({6.0f, -2.9f, 0.0f});
    }
    // The walker's part at `path` under its root, "" for the torso.
    GameObject& Part(const std::string& path) const {
        Transform* part = walker->GetTransform().Find(path.empty() ? torso : torso + "/" + path);
        if (!part) throw std::runtime_error("the walker has no part " + path);
        return part->GetGameObject();
    }
    // The name of `part` as a corpse releases it.
    static std::string ReleasedName(const GameObject& part) {
        return part.Name() + std::string(RigidbodyRender::releasedSuffix);
    }

    const std::string torso = "Тело";
    GameObject* walker = nullptr;
};

TEST_F(PlayerScoreTest, HitsEarnMoneyAndScoreByBodyPart) {
    struct Case {
        std::string part;
        bool released;
        float scaleScoresBullet;
        float scale;
        float money;
        float score;
    };
    const Case cases[] = {
        {"Голова", false, 1.0f, 1.0f, 10.0f, 5.0f},     // head, single bullet, living zombie
        {"Голова", false, 1.0f, 0.5f, 10.0f, 2.5f},     // the same hit on a corpse: money is not scaled
        {"", false, 1.0f / 8.0f, 1.0f, 1.25f, 0.625f},  // a torso pellet of eight counts double its share
        {"", false, 1.0f, 1.0f, 5.0f, 2.5f},
        {"ArmFront", false, 1.0f, 1.0f, 2.0f, 1.0f},               // any other part
        {"ArmFront/ForearmFront", false, 0.5f, 0.5f, 2.0f, 0.5f},  // two pellets: s doubles back to 1
        {"Голова", false, 2.0f, 1.0f, 20.0f, 10.0f},               // a share above 1 is not halved
        // A corpse's released parts, hit on their renderers, carry a suffix after their name.
        {"Голова", true, 1.0f, 0.5f, 10.0f, 2.5f},
        {"", true, 1.0f, 0.5f, 5.0f, 1.25f},
        {"ArmFront", true, 1.0f, 0.5f, 2.0f, 0.5f},
    };
    for (const Case& c : cases) {
        const GameObject released(ReleasedName(Part(c.part)));
        const GameObject& hit = c.released ? released : Part(c.part);
        const float moneyBefore = player->moneyHits();
        const float scoreBefore = player->scores();
        const float left = player->AddScoresHits(hit, c.scaleScoresBullet, 100.0f, c.scale);
        EXPECT_FLOAT_EQ(player->moneyHits() - moneyBefore, c.money) << hit.Name() << " s=" << c.scaleScoresBullet;
        EXPECT_FLOAT_EQ(player->scores() - scoreBefore, c.score) << hit.Name() << " s=" << c.scaleScoresBullet;
        EXPECT_FLOAT_EQ(left, 100.0f - c.score);
    }
    // Only that suffix is a released part's.
    const GameObject other(Part("Голова").Name() + ".sprite");
    const float moneyBefore = player->moneyHits();
    player->AddScoresHits(other, 1.0f, 100.0f, 1.0f);
    EXPECT_FLOAT_EQ(player->moneyHits() - moneyBefore, 2.0f);
}

TEST_F(PlayerScoreTest, BudgetLimitsTheScoreButNotTheMoney) {
    const GameObject& head = Part("Голова");
    float budget = 40.0f;
    for (int hit = 0; hit < 8; ++hit) budget = player->AddScoresHits(head, 1.0f, budget, 1.0f);
    EXPECT_FLOAT_EQ(budget, 0.0f);
    EXPECT_FLOAT_EQ(player->scores(), 40.0f);
    EXPECT_FLOAT_EQ(player->moneyHits(), 80.0f);
    EXPECT_FLOAT_EQ(player->AddScoresHits(head, 1.0f, budget, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(player->scores(), 40.0f) << "a spent budget gives no score";
    EXPECT_FLOAT_EQ(player->moneyHits(), 90.0f) << "money keeps coming";
    EXPECT_FLOAT_EQ(player->AddScoresHits(Part("ArmFront"), 1.0f, 0.4f, 1.0f), 0.0f) << "the budget never goes below 0";
}

TEST_F(PlayerScoreTest, TheControlsShowWholeMoneyAndScore) {
    player->AddScoresHits(Part(""), 1.0f / 8.0f, 10.0f, 1.0f);
    player->AddScoresHits(Part(""), 1.0f / 8.0f, 10.0f, 1.0f);
    EXPECT_EQ(TextOf("Player/Controls/Money"), "$2");
    EXPECT_EQ(TextOf("Player/Controls/Scores"), "1");
}

}  // namespace
}  // namespace dh::test
