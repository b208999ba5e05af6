/*
 * Checks a wound that lets out pooled drops on a timer. The wound switches itself off in the first
 * frame and waits until its area's Activation enables it; from then on it emits, with pauses if it
 * pulses, until its count is spent, and then removes its component from the body part. So a test
 * sets the fields, steps once, activates the area and steps on. The results are read from the
 * pool's slots.
 */
#include "gore/areas/AreaDamage.h"
#include "gore/blood/SourceOfBlood.h"
#include "tests/gore/blood/BloodFixture.h"

namespace dh::test {
namespace {

// A wound on a body part, fed by one area.
class SourceOfBloodTest : public BloodFixture {
protected:
    // The wound sits at height 1 and takes the floor's height from the entity's transform. Listing
    // it in the area's listComps is what lets the activation reach it.
    SourceOfBlood* MakeWound(Blood* drops, float floorY = 0.0f) {
        GameObject* floorObject = GameObject::Create("Floor");
        floorObject->GetTransform().SetPosition({0, floorY, 0});
        part = GameObject::Create("Arm");
        part->GetTransform().SetPosition({0, 1, 0});
        auto* wound = part->AddComponent<SourceOfBlood>();
        wound->drops = drops;
        wound->entity = &floorObject->GetTransform();
        wound->angle = 90;
        area = MakeArea(part, "cut", 1.0f);
        area->listComps.emplace_back(wound);
        return wound;
    }

    // Drops the pool has handed out so far.
    static int Emitted() {
        int n = 0;
        // A slot counts from the moment it holds a drop. Handing the same slot out again would not
        // raise the total, so the pool has to be larger than the number expected.
        for (const Ref<BloodBase>& slot : Blood::ListDrops()) n += slot ? 1 : 0;
        return n;
    }

    GameObject* part = nullptr;
    AreaDamage* area = nullptr;
};

TEST_F(SourceOfBloodTest, BleedsOnItsTimerThenRemovesItself) {
    SourceOfBlood* wound = MakeWound(MakeDropTemplate());
    Step(1, 0.02f);
    EXPECT_FALSE(wound->IsEnabled());  // waits for its area
    Step(10, 0.02f);
    EXPECT_EQ(Emitted(), 0);
    area->Activation();
    EXPECT_TRUE(wound->IsEnabled());
    Step(50, 0.02f);  // one second: about ten drops
    EXPECT_GE(Emitted(), 8);
    EXPECT_LE(Emitted(), 10);
    ASSERT_NE(part->GetComponent<SourceOfBlood>(), nullptr);
    Step(150, 0.02f);
    // The 4 s since activation would be enough for about 40 drops, so 15 is the wound's own total
    // and not a matter of time.
    EXPECT_EQ(Emitted(), 15);
    EXPECT_EQ(part->GetComponent<SourceOfBlood>(), nullptr);
}

TEST_F(SourceOfBloodTest, PulsesOnlyEmitInTheOnPhase) {
    SourceOfBlood* wound = MakeWound(MakeDropTemplate());
    wound->timePulse = 0.5f;
    // A high total keeps the wound from running out of drops before both pulses have been
    // measured.
    wound->totalElements = 100;
    Step(1, 0.02f);
    area->Activation();
    Step(50, 0.02f);  // half a second on, half off
    const int afterOnAndOff = Emitted();
    // Half a second of bleeding at about ten drops a second gives about 5; without the pause it
    // would be near 10.
    EXPECT_GE(afterOnAndOff, 3);
    EXPECT_LE(afterOnAndOff, 5);
    Step(50, 0.02f);
    EXPECT_GE(Emitted() - afterOnAndOff, 3);
    EXPECT_LE(Emitted() - afterOnAndOff, 5);
}

TEST_F(SourceOfBloodTest, WithoutDropsTheWoundRemovesItselfWhenItsAreaStarts) {
    Blood::Max() = 0;
    MakeWound(MakeDropTemplate());
    Step(2, 0.02f);
    // Activation is not called in this test. Two frames are enough for the wound to go when the
    // pool can give it nothing.
    EXPECT_EQ(part->GetComponent<SourceOfBlood>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Blood>(true).size(), 1u);
}

struct DownwardCase {
    float floorY;
    int expected;
};

class DownwardWoundTest : public SourceOfBloodTest, public ::testing::WithParamInterface<DownwardCase> {};

TEST_P(DownwardWoundTest, PointingDownEmitsOnlyNearTheFloor) {
    SourceOfBlood* wound = MakeWound(MakeDropTemplate(), GetParam().floorY);
    // 270 degrees points straight down, the case in which the distance to the floor decides
    // whether drops come out.
    wound->angle = 270;
    wound->totalElements = 5;
    Step(1, 0.02f);
    area->Activation();
    Step(100, 0.02f);
    EXPECT_EQ(Emitted(), GetParam().expected);
    EXPECT_EQ(part->GetComponent<SourceOfBlood>(), nullptr);  // the count runs down either way
}

// The wound is at height 1. A floor at 0.5 is half a unit below and gets all five drops, while one
// at -3 is four units below and gets none.
INSTANTIATE_TEST_SUITE_P(Floors, DownwardWoundTest, ::testing::Values(DownwardCase{0.5f, 5}, DownwardCase{-3.0f, 0}));

TEST_F(SourceOfBloodTest, EnableByNameStartsOnlyMatchingWounds) {
    SourceOfBlood* wound = MakeWound(MakeDropTemplate());
    wound->nameSource = "neck";
    auto* other = part->AddComponent<SourceOfBlood>();
    other->drops = wound->drops;
    other->nameSource = "leg";
    Step(1, 0.02f);
    // The call is made on the "neck" wound but works by name across the wounds of the part: "leg"
    // starts, and the wound that was called stays off. Disable below works the same way.
    wound->Enable("leg");
    EXPECT_FALSE(wound->IsEnabled());
    EXPECT_TRUE(other->IsEnabled());
    wound->Disable("leg");
    EXPECT_FALSE(other->IsEnabled());
}

}  // namespace
}  // namespace dh::test
