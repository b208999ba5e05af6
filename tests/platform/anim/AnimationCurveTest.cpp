/*
 * Checks a curve that stays smooth through its keys: keys are sorted by time, tangents come from
 * the neighbouring keys, and values between them follow a cubic. Outside the keys the end values
 * hold. Most tests share one hill, which rises from 0 to 1 and falls back over two seconds.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/LoadContext.h"
#include "platform/core/TypeBuilder.h"

namespace dh::test {
namespace {

// The key added last has the middle time, so it must end up at index 1.
AnimationCurve Hill() {
    AnimationCurve c;
    c.AddKey(0.0f, 0.0f);
    c.AddKey(2.0f, 0.0f);
    c.AddKey(1.0f, 1.0f);  // out of order on purpose
    return c;
}

TEST(AnimationCurveTest, PassesThroughEveryKey) {
    const AnimationCurve c = Hill();
    ASSERT_EQ(c.Length(), 3);
    EXPECT_EQ(c.Keys()[1].time, 1.0f);
    for (const Keyframe& k : c.Keys()) EXPECT_FLOAT_EQ(c.Evaluate(k.time), k.value) << k.time;
}

TEST(AnimationCurveTest, InterpolatesCubicallyWithSmoothTangents) {
    const AnimationCurve c = Hill();
    // An end key takes the slope of its only segment, here 1 and -1. The inner key takes the mean
    // of both slopes, (1 + -1) / 2 = 0.
    EXPECT_FLOAT_EQ(c.Keys()[0].outTangent, 1.0f);
    EXPECT_FLOAT_EQ(c.Keys()[1].inTangent, 0.0f);
    EXPECT_FLOAT_EQ(c.Keys()[2].inTangent, -1.0f);
    struct Case {
        float t, expected;
    };
    // On the first segment the tangents are 1 and 0. At 0.5 the cubic gives 0.125 * 1 + 0.5 * 1 =
    // 0.625, where a straight line would give 0.5.
    for (const Case& k : {Case{0.5f, 0.625f}, Case{1.5f, 0.625f}, Case{0.25f, 0.296875f}})
        EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-6f) << k.t;
    // No kink at the inner key: the slopes either side agree.
    const float h = 1e-3f;
    const float left = (c.Evaluate(1.0f) - c.Evaluate(1.0f - h)) / h;
    const float right = (c.Evaluate(1.0f + h) - c.Evaluate(1.0f)) / h;
    EXPECT_NEAR(left, right, 0.01f);
}

TEST(AnimationCurveTest, TwoKeysMakeAStraightLine) {
    AnimationCurve c;
    c.AddKey(0.0f, 10.0f);
    c.AddKey(0.5f, 20.0f);
    // Both tangents equal the slope, 10 / 0.5 = 20, so the cubic becomes a line: 10 + 0.125 * 20 =
    // 12.5.
    EXPECT_NEAR(c.Evaluate(0.125f), 12.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.25f), 15.0f, 1e-5f);
}

TEST(AnimationCurveTest, HoldsEndValuesAndRejectsATakenTime) {
    AnimationCurve c = Hill();
    EXPECT_EQ(c.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(c.Evaluate(9.0f), 0.0f);
    // A taken time is refused with -1 and the old key keeps its value; otherwise AddKey returns
    // the index of the new key.
    EXPECT_EQ(c.AddKey(1.0f, 5.0f), -1);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 1.0f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    AnimationCurve single;
    EXPECT_EQ(single.AddKey(0.3f, 7.0f), 0);
    EXPECT_EQ(single.Evaluate(0.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(1.0f), 7.0f);
    c.ClearKeys();
    EXPECT_EQ(c.Length(), 0);
}

TEST(AnimationCurveTest, ReadsAndWritesItsKeysAsData) {
    const AnimationCurve c = Hill();
    nlohmann::json data;
    FieldTraits<AnimationCurve>::Write(c, data);
    ASSERT_EQ(data["keys"].size(), 3u);
    LoadContext ctx("curve.json");
    AnimationCurve back;
    FieldTraits<AnimationCurve>::Read(data, back, ctx);
    EXPECT_FLOAT_EQ(back.Evaluate(0.5f), 0.625f);
}

}  // namespace
}  // namespace dh::test
