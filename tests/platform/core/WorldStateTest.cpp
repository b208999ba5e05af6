/*
 * Checks state that belongs to a world: one value per type, made by its first request and
 * destroyed along with the world. The two state types and the component below write to one shared
 * journal as they go, so the order of teardown can be compared as a list of strings. The state
 * functions take no world argument; they serve the World object alive in the surrounding scope.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace dh::test {
namespace {

std::vector<std::string> journal;

struct Tally {
    int hits = 0;
    ~Tally() { journal.push_back("Tally gone at " + std::to_string(hits)); }
};

struct Roster {
    std::vector<std::string> names;
    ~Roster() { journal.push_back("Roster gone"); }
};

// A component that still counts on its world's state while the world tears it down.
class TallyOnDestroy : public Behaviour {
public:
    void OnDestroy() override { journal.push_back("OnDestroy sees " + std::to_string(WorldState<Tally>().hits)); }
};

TEST(WorldStateTest, StateIsMadeOnFirstUseAndKeptForTheWorld) {
    World world;
    Tally& first = WorldState<Tally>();
    first.hits = 3;
    EXPECT_EQ(&WorldState<Tally>(), &first);
    EXPECT_EQ(WorldState<Tally>().hits, 3);
    WorldState<Roster>().names.push_back("a");
    EXPECT_EQ(WorldState<Tally>().hits, 3) << "another kind has its own slot";
}

TEST(WorldStateTest, ANewWorldStartsCleanAndTheOldStateGoesAfterItsObjects) {
    TypeRegistry::Instance().Register<TallyOnDestroy>("TallyOnDestroy");
    // An earlier test's world also writes here as it ends ("Tally gone at 3"), so old entries must
    // go before the list is compared.
    journal.clear();
    {
        World world;
        // Tally is made before Roster, so newest first means that Roster goes first and Tally
        // last.
        WorldState<Tally>().hits = 7;
        WorldState<Roster>().names.push_back("kept until the world goes");
        GameObject::Create("o")->AddComponent<TallyOnDestroy>();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDestroy sees 7", "Roster gone", "Tally gone at 7"}))
        << "objects first, then the states newest first";
    World next;
    EXPECT_EQ(WorldState<Tally>().hits, 0);
    EXPECT_TRUE(WorldState<Roster>().names.empty());
}

TEST(WorldStateTest, TeardownFindsOnlyStateThatWasMadeInAWorldThatExists) {
    EXPECT_EQ(WorldStateIfMade<Tally>(), nullptr) << "no world";
    {
        World world;
        EXPECT_EQ(WorldStateIfMade<Tally>(), nullptr) << "not made yet";
        // Making one kind must fill that kind's slot alone, so Tally is asked for again below.
        Roster& roster = WorldState<Roster>();
        EXPECT_EQ(WorldStateIfMade<Roster>(), &roster);
        EXPECT_EQ(WorldStateIfMade<Tally>(), nullptr) << "another kind being made leaves Tally's slot empty";
        WorldState<Tally>().hits = 2;
        ASSERT_NE(WorldStateIfMade<Tally>(), nullptr);
        EXPECT_EQ(WorldStateIfMade<Tally>()->hits, 2);
    }
    EXPECT_EQ(WorldStateIfMade<Tally>(), nullptr) << "the world is gone";
}

}  // namespace
}  // namespace dh::test
