/*
 * Checks the state machine that runs one procedure at a time. The procedures used here write their
 * callbacks into a shared journal, and the tests compare it with the expected order. Most tests
 * drive a manager of their own by hand; the last two load a scene with a ProcedureComponent and
 * look at the framework's manager, which is updated by stepping the world. A manager is first
 * given its procedures with Initialize, then started with one of them, and changed from there.
 */
#include "platform/framework/ProcedureManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameworkFixture.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/Framework.h"
#include "platform/framework/ProcedureComponent.h"

namespace dh::test {
namespace {

// At namespace level because the procedures are built without arguments and have no other way to
// reach the test. It outlives a single test, so SetUp clears it.
std::vector<std::string> journal;

// The letter makes each instance a class of its own, which matters because the manager finds
// procedures by type. It also tells their entries apart.
template <char Tag>
class Recording : public Procedure {
public:
    void OnInit(ProcedureManager&) override { journal.push_back(std::string(1, Tag) + ".init"); }
    void OnEnter(ProcedureManager&) override { journal.push_back(std::string(1, Tag) + ".enter"); }
    void OnUpdate(ProcedureManager&, float, float) override { journal.push_back(std::string(1, Tag) + ".update"); }
    void OnLeave(ProcedureManager&, bool isShutdown) override {
        // The two ways of leaving get different entries, so a test can tell a change from a
        // shutdown.
        journal.push_back(std::string(1, Tag) + (isShutdown ? ".shutdown" : ".leave"));
    }
    void OnDestroy(ProcedureManager&) override { journal.push_back(std::string(1, Tag) + ".destroy"); }
};
using ProcA = Recording<'A'>;
using ProcC = Recording<'C'>;

// Passes straight on to C when entered, as a procedure whose work is already done.
class ProcB : public Procedure {
public:
    void OnEnter(ProcedureManager& owner) override {
        journal.push_back("B.enter");
        // Called before OnEnter has returned, so B is left and C entered inside B's own enter.
        owner.ChangeProcedure<ProcC>();
    }
    void OnLeave(ProcedureManager& owner, bool) override {
        journal.push_back("B.leave");
        // A change is already under way here; accepting a second one would compete with the target
        // already chosen.
        refusedInsideLeave = !owner.ChangeProcedure<ProcA>();
    }
    bool refusedInsideLeave = false;
};

// The order counts: init and destroy entries are expected in the order of this list. The elements
// are pushed one by one because unique_ptr can't be copied out of an initializer list.
std::vector<std::unique_ptr<Procedure>> AllThree() {
    std::vector<std::unique_ptr<Procedure>> list;
    list.push_back(std::make_unique<ProcA>());
    list.push_back(std::make_unique<ProcB>());
    list.push_back(std::make_unique<ProcC>());
    return list;
}

class ProcedureManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        journal.clear();
        TypeRegistry& registry = TypeRegistry::Instance();
        // The scenes below name procedures by these strings, so they have to be registered before
        // a scene is loaded.
        registry.Register<ProcA, Procedure>("Test.ProcA");
        registry.Register<ProcB, Procedure>("Test.ProcB");
        registry.Register<ProcC, Procedure>("Test.ProcC");
    }
    // Separate from Framework::Procedure(), so stepping the world does not update it.
    ProcedureManager manager;
};

TEST_F(ProcedureManagerTest, ChangeLeavesTheCurrentProcedureThenEntersTheNext) {
    ASSERT_TRUE(manager.Initialize(AllThree()));
    ASSERT_TRUE(manager.Start<ProcA>());
    // Drops the init entries and A.enter, leaving just the change itself to compare.
    journal.clear();
    ASSERT_TRUE(manager.ChangeProcedure<ProcC>());
    EXPECT_EQ(journal, (std::vector<std::string>{"A.leave", "C.enter"}));
    EXPECT_EQ(manager.CurrentProcedure(), manager.GetProcedure<ProcC>());
}

TEST_F(ProcedureManagerTest, InitRunsForAllAndOnlyTheCurrentOneIsUpdated) {
    ASSERT_TRUE(manager.Initialize(AllThree()));
    // Initialize runs OnInit without entering a procedure; A.enter appears only after Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.init", "C.init"}));
    journal.clear();
    manager.Start<ProcA>();
    manager.Update(0.5f, 0.5f);
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enter", "A.update", "A.update"}));
    // The sum of both updates since A was entered, 0.5 + 0.25.
    EXPECT_FLOAT_EQ(manager.CurrentProcedureTime(), 0.75f);
}

TEST_F(ProcedureManagerTest, AProcedureMayPassOnInsideItsOwnEnter) {
    ASSERT_TRUE(manager.Initialize(AllThree()));
    manager.Start<ProcA>();
    journal.clear();
    manager.ChangeProcedure<ProcB>();
    // B.leave comes before C.enter although the change was asked for inside B.enter, so two
    // procedures are not active at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.leave", "B.enter", "B.leave", "C.enter"}));
    EXPECT_EQ(manager.CurrentProcedure(), manager.GetProcedure<ProcC>());
    EXPECT_TRUE(manager.GetProcedure<ProcB>()->refusedInsideLeave);
}

TEST_F(ProcedureManagerTest, BadChangesAreRefusedAndLeaveTheMachineAsItWas) {
    EXPECT_FALSE(manager.ChangeProcedure<ProcA>()) << "not started";
    std::vector<std::unique_ptr<Procedure>> onlyA;
    onlyA.push_back(std::make_unique<ProcA>());
    ASSERT_TRUE(manager.Initialize(std::move(onlyA)));
    // C is not in the list. The refusal does not use up the start: A can still be started in the
    // next line.
    EXPECT_FALSE(manager.Start<ProcC>());
    manager.Start<ProcA>();
    EXPECT_FALSE(manager.ChangeProcedure<ProcC>());
    // The refused change must not have left A on the way.
    EXPECT_EQ(manager.CurrentProcedure(), manager.GetProcedure<ProcA>());
    EXPECT_FALSE(manager.Start<ProcA>()) << "already started";
}

TEST_F(ProcedureManagerTest, AClassGivenTwiceIsRefused) {
    std::vector<std::unique_ptr<Procedure>> twice;
    twice.push_back(std::make_unique<ProcA>());
    twice.push_back(std::make_unique<ProcA>());
    EXPECT_FALSE(manager.Initialize(std::move(twice)));
    // The whole list is refused; the first of the two is not kept.
    EXPECT_FALSE(manager.IsInitialized());
}

TEST_F(ProcedureManagerTest, ShutdownLeavesTheCurrentAndDestroysAll) {
    ASSERT_TRUE(manager.Initialize(AllThree()));
    manager.Start<ProcA>();
    journal.clear();
    manager.Shutdown();
    // The current procedure is left with the shutdown flag before the destroy calls begin, and
    // these also reach procedures that were never entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.shutdown", "A.destroy", "C.destroy"}));
    EXPECT_EQ(manager.CurrentProcedure(), nullptr);
}

TEST_F(ProcedureManagerTest, DataKeepsItsTypeAndAWrongTypeReadsAsAbsent) {
    manager.SetData("NextSceneId", 1);
    EXPECT_EQ(manager.GetData<int>("NextSceneId"), 1);
    // The value is there, but asking for another type gives an empty optional instead of a
    // conversion.
    EXPECT_EQ(manager.GetData<std::string>("NextSceneId"), std::nullopt);
    EXPECT_EQ(manager.GetData<int>("missing"), std::nullopt);
    EXPECT_TRUE(manager.RemoveData("NextSceneId"));
    EXPECT_FALSE(manager.HasData("NextSceneId"));
}

TEST_F(ProcedureManagerTest, TheComponentStartsTheEntranceProcedureAfterTheFirstFrame) {
    ASSERT_TRUE(world->LoadSceneFromJson("launcher", nlohmann::json::parse(R"({"objects": [{"name": "App Kernel",
        "components": [{"type": "ProcedureComponent",
                        "availableProcedureTypeNames": ["Test.ProcA", "Test.ProcC"],
                        "entranceProcedureTypeName": "Test.ProcC"}]}]})"),
                                         "launcher.json"));
    Step();
    // Loading and one frame don't start a procedure yet; the entrance procedure is current after
    // the second frame.
    EXPECT_EQ(Framework::Procedure().CurrentProcedure(), nullptr);
    Step();
    // C is second in the list, so the entrance is chosen by its name and not by its place.
    EXPECT_EQ(Framework::Procedure().CurrentProcedure(), Framework::Procedure().GetProcedure<ProcC>());
    Step();
    EXPECT_EQ(journal.back(), "C.update") << "the framework update drives the procedure";
}

TEST_F(ProcedureManagerTest, TheComponentReportsAnUnknownProcedureName) {
    ASSERT_TRUE(world->LoadSceneFromJson("launcher", nlohmann::json::parse(R"({"objects": [{"name": "App Kernel",
        "components": [{"type": "ProcedureComponent",
                        "availableProcedureTypeNames": ["Test.ProcA", "Test.Missing"],
                        "entranceProcedureTypeName": "Test.ProcA"}]}]})"),
                                         "launcher.json"));
    // One frame more than the entrance procedure needs in the test above, so a start that is
    // merely late would show.
    Step(3);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "App Kernel: 'Test.Missing' is not a procedure class"));
    // One unknown name stops the whole set-up, even though the entrance procedure itself is known.
    EXPECT_FALSE(Framework::Procedure().IsInitialized());
}

}  // namespace
}  // namespace dh::test
