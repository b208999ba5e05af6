/*
 * A Seam is a named slot for a part that may not be there, and these tests check what its user
 * gets in each case. Get on an empty seam returns null and logs a warning, once until the statics
 * are reset; a filled one returns the part without a word. Living seams can also be found through
 * SeamBase::All.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/Seam.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

struct Door {
    int opened = 0;
    void Open() { ++opened; }
};

using SeamTest = WorldFixture;

constexpr const char* warning = "Seam Test::door (the door) is empty: step skipped";

TEST_F(SeamTest, AnEmptySeamSkipsItsStepAndWarnsOnceUntilTheStaticsReset) {
    Seam<Door> door("Test::door", "the door");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(door.Get(), nullptr);
    EXPECT_EQ(log->Count(warning), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, warning));

    // Allows the warning again but does not fill the seam, so the next Get brings the total to 2.
    TypeRegistry::Instance().ResetStatics();
    EXPECT_EQ(door.Get(), nullptr);
    EXPECT_EQ(log->Count(warning), 2);
}

TEST_F(SeamTest, AFilledSeamHandsOutItsPartSilently) {
    Seam<Door> door("Test::door", "the door");
    Door part;
    door.Fill(&part);
    EXPECT_TRUE(door.IsFilled());
    door.Get()->Open();
    EXPECT_EQ(part.opened, 1);
    EXPECT_TRUE(log->Messages().empty());
}

TEST_F(SeamTest, ASeamIsListedWhileItLives) {
    const auto listed = [](const SeamBase* seam) {
        const auto& all = SeamBase::All();
        return std::find(all.begin(), all.end(), seam) != all.end();
    };
    // Only compared once the seam is gone, not followed.
    const SeamBase* address = nullptr;
    {
        Seam<Door> door("Test::door", "the door");
        address = &door;
        EXPECT_TRUE(listed(address));
    }
    EXPECT_FALSE(listed(address));
}

}  // namespace
}  // namespace dh::test
