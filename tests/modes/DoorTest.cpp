#include <gtest/gtest.h>

#include "modes/Door.h"
#include "modes/ModesTypes.h"
#include "run/PlayerPrefsFile.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// The lock list on its own; the shipped rooms' doors are played in tests/app.
class DoorTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterModesTypes();
    }
};

TEST_F(DoorTest, TheLockListIsATextSearchForTheNameAndASemicolon) {
    // Locking the same door twice must leave a single entry.
    Door::Lock("East");
    Door::Lock("East");
    EXPECT_EQ(PlayerPrefsFile::GetString(Door::keyBlocked), "East;");
    Door::ResetListBlocked();
    Door::Lock("AB");
    // The search looks for the name with its semicolon anywhere in the list. In "AB;" it finds
    // "B;" but not "A;", so B counts as locked and A does not. A door whose name is the ending of
    // another door's name is therefore locked along with it. East is open again because the list
    // was reset.
    const struct {
        const char* door;
        bool locked;
    } cases[] = {{"AB", true}, {"A", false}, {"B", true}, {"East", false}};
    for (const auto& c : cases) EXPECT_EQ(Door::IsLocked(c.door), c.locked) << c.door;
}

}  // namespace
}  // namespace dh::test
