/*
 * Checks two online helpers: the prompt that keeps a finished run's result for a later submission,
 * and the widget that shows the best list of one game mode per visit. The first test saves a
 * result, clears the memory as a restart would, and lets a second prompt bring the result back
 * from the save file. The widget tests repeat visits to a screen, and the turn of the modes
 * outlives each widget. The local service runs only for the widget tests, since the kept result is
 * prepared for sending but not sent.
 */
#include <gtest/gtest.h>

#include "online/ElementHighscores.h"
#include "online/Highscores.h"
#include "online/ListLastBestPlayers.h"
#include "online/SendHighscores.h"
#include "online/SendResultLater.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/PlayerPrefsFile.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

class SendResultLaterTest : public OnlineFixture {
protected:
    // The object stays inactive until the three buttons and the submit screen are assigned, so the
    // component finds them in place when it is activated. Tests read the send button straight
    // afterwards, without a step.
    SendResultLater* MakeLater() {
        GameObject* object = GameObject::Create("Later");
        object->SetActive(false);
        auto* later = object->AddComponent<SendResultLater>();
        const char* names[] = {"Remove", "Save", "Send"};
        // Runs parallel to `names`: entry i of both belongs to the same button.
        Ref<Button>* buttons[] = {&later->buttonRemove, &later->buttonSave, &later->buttonSend};
        for (int i = 0; i < 3; ++i)
            *buttons[i] = GameObject::Create(names[i], &object->GetTransform())->AddComponent<Button>();
        submitScreen = GameObject::Create("Submit screen");
        submitScreen->SetActive(false);
        later->screenSend = submitScreen;
        object->SetActive(true);
        return later;
    }
    GameObject* submitScreen = nullptr;
};

TEST_F(SendResultLaterTest, AKeptResultSurvivesARestartAndCanBeSubmittedThen) {
    SendHighscores::AddonInfo("mode", "crowd");
    SendHighscores::GameOver(640, 50, "afterCrowd");
    SendResultLater* later = MakeLater();
    EXPECT_FALSE(later->buttonSend->GetGameObject().ActiveSelf());
    later->buttonSave->Press();
    EXPECT_TRUE(later->buttonSend->GetGameObject().ActiveSelf());

    // Another app run: memory is fresh, the save file is read again.
    PlayerPrefsFile::Reset();
    WorldState<PendingHighscore>() = {};
    // With 640 left in memory the score check below would pass even if nothing had been restored.
    Highscores::SetScores(0);
    SendResultLater* next = MakeLater();
    EXPECT_TRUE(next->buttonSend->GetGameObject().ActiveSelf());
    next->buttonSend->Press();
    EXPECT_EQ(Highscores::Scores(), 640);
    EXPECT_EQ(SendHighscores::IdForm(), "afterCrowd");
    // The name and value given to AddonInfo come back as one text, trailing comma included.
    EXPECT_EQ(SendHighscores::AddonInfo(), "mode: crowd,");
    EXPECT_TRUE(submitScreen->ActiveSelf());

    next->buttonRemove->Press();
    EXPECT_FALSE(next->buttonSend->GetGameObject().ActiveSelf());
    for (const char* key : {SendResultLater::IdFormKey, SendResultLater::AddonInfoKey, SendResultLater::ScoresKey})
        EXPECT_FALSE(PlayerPrefsFile::HasKey(key)) << key;
}

class ListLastBestPlayersTest : public OnlineFixture {
protected:
    // One result per mode, so the name in the row tells which list was loaded: Ann for rooms, Bob
    // for barricade.
    void SetUp() override {
        OnlineFixture::SetUp();
        StartService();
        Submit("rooms", "Ann", 300);
        Submit("barricade", "Bob", 700);
    }

    // One visit of the screen holding the widget.
    GameObject* Visit(const std::string& url) {
        // Inactive until the address, the flag and the modes are set, since the list may load as
        // soon as it starts.
        GameObject* widget = GameObject::Create("Best players");
        widget->SetActive(false);
        List list = MakeList(*widget, "last", "game", 3);
        list.list->URL = url;
        list.list->showOnLoad = true;
        auto* cycle = widget->AddComponent<ListLastBestPlayers>();
        cycle->games = {{"rooms", {}}, {"barricade", {}}};
        widget->SetActive(true);
        Step();
        lastList = list;
        return widget;
    }

    List lastList;
};

// The first visit uses up no mode: the next one shows rooms, then barricade, then rooms again, as
// there are two modes.
TEST_F(ListLastBestPlayersTest, NothingOnTheFirstVisitThenEachModeInTurn) {
    Visit(Url("highscores"));
    Step();
    EXPECT_EQ(GameObject::Find("Best players"), nullptr);
    EXPECT_TRUE(ListLastBestPlayers::Restart());

    const char* expected[] = {"Ann", "Bob", "Ann"};
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        GameObject* widget = Visit(Url("highscores"));
        // The list component removes itself once it is done, while its rows stay. That is why the
        // row is read through `lastList` and not through the component.
        ASSERT_TRUE(StepUntil([&] { return widget->GetComponent<Highscores>() == nullptr; }));
        EXPECT_EQ(widget->GetComponent<ListLastBestPlayers>(), nullptr);
        EXPECT_EQ(lastList.templateRow.row->playerName->text, name);
        EXPECT_TRUE(lastList.templateRow.object->ActiveSelf());
        Destroy(widget);
        Step();
    }
}

TEST_F(ListLastBestPlayersTest, AFailedListRemovesTheWidget) {
    Visit(Url("highscores"));
    Step();
    // The first visit removes the widget whatever the address, so the failing request only counts
    // on this second one.
    Visit("http://127.0.0.1:1/highscores");
    ASSERT_TRUE(StepUntil([&] { return GameObject::Find("Best players") == nullptr; }));
}

}  // namespace
}  // namespace dh::test
