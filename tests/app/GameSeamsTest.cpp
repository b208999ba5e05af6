#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/Modules.h"
#include "platform/core/Seam.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// The seams whose parts are still to come. A part that lands fills its seam in
// app/GameSeams.cpp (or implements the interface) and deletes its line here.
const std::set<std::string> stillEmpty = {};

std::set<std::string> EmptySeams() {
    std::set<std::string> empty;
    for (const SeamBase* seam : SeamBase::All())
        if (!seam->IsFilled()) empty.insert(seam->Name());
    return empty;
}

using GameSeamsTest = WorldFixture;

TEST_F(GameSeamsTest, TheGameFillsEverySeamWhosePartHasLanded) {
    RegisterAllTypes();
    EXPECT_EQ(EmptySeams(), stillEmpty);
}

TEST_F(GameSeamsTest, EverySeamOfTheGameIsKnownToTheList) {
    RegisterAllTypes();
    std::set<std::string> names;
    for (const SeamBase* seam : SeamBase::All()) EXPECT_TRUE(names.insert(seam->Name()).second) << seam->Name();
    for (const std::string& name : stillEmpty) EXPECT_TRUE(names.count(name)) << name << " is no seam of the game";
}

}  // namespace
}  // namespace dh::test
