/*
 * Checks the timing figures gathered per frame, first from made-up numbers with known percentiles,
 * then from a running world. In the world test a behaviour and a draw hook burn known amounts of
 * CPU time, and the figures must land in the part where each piece of work ran.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/FrameStats.h"
#include "platform/core/GameObject.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using Part = FrameStats::Part;

// Spends `seconds` of this thread's CPU time.
void Spin(double seconds) {
    // Loops on the thread's CPU clock, since sleeping would use up hardly any of it.
    const double until = FrameStats::ThreadCpuSeconds() + seconds;
    while (FrameStats::ThreadCpuSeconds() < until) {
    }
}

class SpinsInSteps final : public Behaviour {
protected:
    void FixedUpdate() override { Spin(0.003); }
    void Update() override { Spin(0.0015); }
};

// With 100 frames, nearest rank takes the 50th, 99th and 100th smallest value with no
// interpolation. Whole frames cost 3i ms, hence 150, 297 and 300. The report shows the same
// figures in milliseconds.
TEST(FrameStatsTest, PercentilesAreNearestRankOverFrames) {
    FrameStats stats;
    // Frame i (1 … 100) spends i ms updating, 2 i ms in physics and nothing drawing.
    for (int i = 1; i <= 100; ++i) stats.Add({i * 1e-3, 2 * i * 1e-3, 0.0});
    EXPECT_EQ(stats.Frames(), 100);
    const struct {
        FrameStats::Spread spread;
        double p50, p99, worst;
    } cases[] = {
        {stats.Of(Part::Update), 50e-3, 99e-3, 100e-3},
        {stats.Of(Part::Physics), 100e-3, 198e-3, 200e-3},
        {stats.Of(Part::Drawing), 0.0, 0.0, 0.0},
        {stats.OfFrames(), 150e-3, 297e-3, 300e-3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.spread.p50, c.p50);
        EXPECT_DOUBLE_EQ(c.spread.p99, c.p99);
        EXPECT_DOUBLE_EQ(c.spread.worst, c.worst);
    }
    const std::string report = stats.Report();
    EXPECT_EQ(report.rfind("frames: 100\n", 0), 0u) << report;
    EXPECT_NE(report.find("physics                       100.000  198.000  200.000"), std::string::npos) << report;
}

TEST(FrameStatsTest, OneFrameIsEveryPercentileAndNoFrameReportsZeros) {
    FrameStats one;
    one.Add({0.004, 0.0, 0.001});
    EXPECT_DOUBLE_EQ(one.OfFrames().p50, 0.005);
    EXPECT_DOUBLE_EQ(one.OfFrames().p99, 0.005);
    // With no frames there is no rank to pick, so the result has to be zero.
    const FrameStats none;
    EXPECT_EQ(none.Frames(), 0);
    EXPECT_DOUBLE_EQ(none.OfFrames().worst, 0.0);
    EXPECT_EQ(none.Report().rfind("frames: 0\n", 0), 0u);
}

using FrameStatsWorldTest = WorldFixture;

// Each part is charged what runs in it: physics steps, updates, and the drawing hooks.
TEST_F(FrameStatsWorldTest, FramesChargeEachPartItsOwnWork) {
    FrameStats stats;
    GameObject::Create("spinner")->AddComponent<SpinsInSteps>();
    world->AddPhaseHook(FramePhase::Draw, [] { Spin(0.006); });
    Step();  // the first frame starts the behaviour
    world->MeasureFrames(&stats);
    Step(3, 0.02f);  // one physics step each
    // Ends the measuring, so the next Step must not be added and the count stays at three.
    world->MeasureFrames(nullptr);
    Step();
    ASSERT_EQ(stats.Frames(), 3);
    // Each part must reach its own work but stay below a limit that stray work would break:
    // physics charged to updates would make 4.5 ms, over the limit of 3. A whole frame costs at
    // least 1.5 + 3 + 6 = 10.5 ms.
    const struct {
        FrameStats::Spread spread;
        double least, below;
    } cases[] = {
        {stats.Of(Part::Update), 0.0015, 0.003},
        {stats.Of(Part::Physics), 0.003, 0.006},
        {stats.Of(Part::Drawing), 0.006, 0.0105},
        {stats.OfFrames(), 0.0105, 0.02},
    };
    for (const auto& c : cases) {
        EXPECT_GE(c.spread.p50, c.least);
        EXPECT_LT(c.spread.worst, c.below);
    }
}

}  // namespace
}  // namespace dh::test
