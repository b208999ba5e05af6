#include <gtest/gtest.h>

#include "online/ElementHighscores.h"
#include "online/Highscores.h"
#include "online/ScreenNewVersion.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

using SceneDataTest = OnlineFixture;

TEST_F(SceneDataTest, TheMenusShippedListAndVersionCheckLoadAndAskTheirAddresses) {
    LoadMenuParts({"Canvas/Menu/Screens/Рекорды/Frame/Best", "Canvas/Version Notice",
                   "Canvas/Menu/Screens/Главное меню/Version Check"});
    Step();

    auto* list = GameObject::Find("Best")->GetComponent<Highscores>();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->amount, 1);
    ASSERT_NE(list->status.Get(), nullptr);
    ASSERT_NE(list->containerList.Get(), nullptr);
    ASSERT_NE(list->elementOfList.Get(), nullptr);
    EXPECT_NE(list->elementOfList->playerName.Get(), nullptr);
    EXPECT_FALSE(list->elementOfList->GetGameObject().ActiveSelf());

    // The menu's records button loads it; nothing listens on its address, and the answer says so under its id.
    list->LoadList();
    EXPECT_TRUE(log->Contains(list->ID + ".GetText()"));
    ASSERT_TRUE(StepUntil([&] { return list->showTextServer.rfind(list->ID + "\nError", 0) == 0; }))
        << list->showTextServer;
    EXPECT_FLOAT_EQ(list->containerList->sizeDelta.y, 10.0f);

    // Nor on the version address: nothing to show, the check and its notice go.
    ASSERT_TRUE(
        StepUntil([] { return GameObject::Find("Version Check")->GetComponent<ScreenNewVersion>() == nullptr; }));
    EXPECT_EQ(GameObject::Find("Version Notice"), nullptr);
}

}  // namespace
}  // namespace dh::test
