/*
 * Loads a screen from a JSON scene file instead of building it in code, and checks that the
 * references in the data reach the components. It then presses the load button and lets the
 * version check run. No service is started, so this covers wiring and clean-up, not list contents.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "online/ElementHighscores.h"
#include "online/Highscores.h"
#include "online/ScreenNewVersion.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

using SceneDataTest = OnlineFixture;

TEST_F(SceneDataTest, AScreenFromSceneDataLoadsAndItsLoadButtonWorks) {
    // A relative path, so the test works only from the repository root.
    std::ifstream in("tests/online/online-screen.json");
    ASSERT_TRUE(in) << "run from the repository root";
    const nlohmann::json data = nlohmann::json::parse(in);
    ASSERT_TRUE(world->LoadSceneFromJson("online-screen", data, "tests/online/online-screen.json"));
    Step();

    auto* list = GameObject::Find("Highscores")->GetComponent<Highscores>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->amount, 1);  // at least one row
    EXPECT_EQ(list->status->text, "");
    EXPECT_FLOAT_EQ(list->containerList->sizeDelta.y, 10.0f);
    ASSERT_NE(list->elementOfList.Get(), nullptr);
    EXPECT_NE(list->elementOfList->playerName.Get(), nullptr);
    // The template row serves only for copying and must be hidden once the list has started.
    EXPECT_FALSE(list->elementOfList->GetGameObject().ActiveSelf());

    list->buttonLoad->Press();
    EXPECT_TRUE(log->Contains("week.GetText()"));
    // Any text under the "week" heading will do: it proves that the button started a load and that
    // its outcome reached the list.
    ASSERT_TRUE(
        StepUntil([&] { return !list->showTextServer.empty() && list->showTextServer.rfind("week\n", 0) == 0; }));

    // Nothing listens on the version address: nothing to show, the component goes.
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("Version")->GetComponent<ScreenNewVersion>() == nullptr; }));
    EXPECT_EQ(GameObject::Find("Notice"), nullptr);
}

}  // namespace
}  // namespace dh::test
