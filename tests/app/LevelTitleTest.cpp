#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

struct ShippedTitle {
    const char* scene;
    const char* shown;  // the title's text once the level has put its number in front; null: none
};

void PrintTo(const ShippedTitle& t, std::ostream* os) { *os << t.scene; }

class LevelTitleTest : public GameFixture, public ::testing::WithParamInterface<ShippedTitle> {};

// Each mode's first level, as it ships, opens on its numbered title, which shakes and is
// gone within two seconds with its text back in place; a rescue opens on no title.
TEST_P(LevelTitleTest, TheFirstLevelOpensOnItsNumberedTitleWhichGoesAgain) {
    const ShippedTitle& t = GetParam();
    ASSERT_TRUE(world->LoadScene(t.scene));
    const Vector2 rest = RectTransform::Of(Object("Canvas/Level/Title/Start")).anchoredPosition;
    Step(6, 1.0f / 60.0f);
    if (!t.shown) {
        EXPECT_FALSE(Object("Canvas/Level/Title").ActiveSelf());
        return;
    }
    EXPECT_TRUE(Object("Canvas/Level/Title").ActiveInHierarchy());
    EXPECT_TRUE(Object("Canvas/Level/Title/Start").ActiveSelf());
    EXPECT_FALSE(Object("Canvas/Level/Title/Complete").ActiveSelf());
    EXPECT_EQ(TextOf("Canvas/Level/Title/Start"), t.shown);
    Step(120, 1.0f / 60.0f);
    EXPECT_FALSE(Object("Canvas/Level/Title").ActiveSelf());
    const RectTransform& start = RectTransform::Of(Object("Canvas/Level/Title/Start"));
    EXPECT_EQ(start.anchoredPosition.x, rest.x);
    EXPECT_EQ(start.anchoredPosition.y, rest.y);
    EXPECT_EQ(start.GetTransform().LocalRotation(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelTitleTest,
                         ::testing::Values(ShippedTitle{"room_1", "1 КОМНАТА"}, ShippedTitle{"crowd_1", "1 ТОЛПА"},
                                           ShippedTitle{"barricade_1", "1 УРОВЕНЬ"},
                                           ShippedTitle{"rescue_1", nullptr}));

}  // namespace
}  // namespace dh::test
