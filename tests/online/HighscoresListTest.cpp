/*
 * Runs highscore lists against a local service and checks what reaches the screen: filled rows,
 * the player's own row, error texts, language and tabs. A test submits results, builds a list with
 * MakeList, steps the world and loads, and then reads the texts and active states of the objects.
 * The service has to be running before a list is built, because the list takes its address at that
 * moment. The current player, score and language flag are static and shared by all lists.
 */
#include <gtest/gtest.h>

#include "online/ElementHighscores.h"
#include "online/Highscores.h"
#include "online/PressHandler.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

class HighscoresListTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        StartService();
        holder = GameObject::Create("Lists");
    }

    // Loads and waits for the answer; whether it was a success.
    bool Load(List& list) {
        int completed = 0, failed = 0;
        list.list->onLoadCompleted.AddListener([&] { ++completed; });
        list.list->onLoadError.AddListener([&] { ++failed; });
        list.list->LoadList();
        // The answer arrives while the world is stepped, so waiting without stepping would never
        // end. A timeout is recorded as a failure, and Load then returns false.
        EXPECT_TRUE(StepUntil([&] { return completed + failed > 0; }));
        // The listeners hold references to the local counters and must be gone before this
        // function returns.
        list.list->onLoadCompleted.RemoveAllListeners();
        list.list->onLoadError.RemoveAllListeners();
        // Exactly one of the two events may have fired: a list that reported both success and
        // failure counts as failed.
        return completed == 1 && failed == 0;
    }

    GameObject* holder = nullptr;
};

TEST_F(HighscoresListTest, AListIsParsedAndShownInCopiedRows) {
    Submit("rooms", "Ann", 300);
    Submit("rooms", "Bob", 700);
    Submit("rooms", "Cid", 500);
    // Belongs to another game and has the highest score, so it would come first if the list were
    // not filtered by game.
    Submit("barricade", "Dan", 999);
    List list = MakeList(*holder, "week", "rooms", 4);
    // Makes the list fill its rows as soon as the answer is there, without a call to Show.
    list.list->showOnLoad = true;
    Step();
    ASSERT_TRUE(Load(list));
    EXPECT_TRUE(log->Contains("week.GetText()"));

    const std::vector<ElementHighscores*> rows = list.list->Rows();
    // There is a row for each of the 4 requested places, though only 3 results exist. The spare
    // row stays hidden.
    ASSERT_EQ(rows.size(), 4u);
    const char* names[] = {"Bob", "Cid", "Ann"};
    const char* scores[] = {"700", "500", "300"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(rows[k]->position->text, std::to_string(k + 1) + ".");
        EXPECT_EQ(rows[k]->playerName->text, names[k]);
        EXPECT_EQ(rows[k]->scores->text, scores[k]);
        EXPECT_TRUE(rows[k]->GetGameObject().ActiveSelf());
    }
    EXPECT_FALSE(rows[3]->GetGameObject().ActiveSelf());
    EXPECT_EQ(rows[2]->GetGameObject().Name(), "Row-2");
    // Rows are 30.5 high and stacked downwards, so the third lies at -2 * 30.5 = -61.
    EXPECT_FLOAT_EQ(RectTransform::Of(rows[2]->GetGameObject()).anchoredPosition.y, -61.0f);
    // Only the three filled rows count, and each with a height of 30 rather than 30.5: 3 * 30 =
    // 90.
    EXPECT_FLOAT_EQ(RectTransform::Of(*list.content).sizeDelta.y, 90.0f);
    EXPECT_EQ(list.status->text, "");
}

TEST_F(HighscoresListTest, TheOwnResultRowShowsOnlyWhenTheListLacksThePlayer) {
    Submit("rooms", "Bob", 700);
    Submit("rooms", "Ann", 300);
    List list = MakeList(*holder, "week", "rooms", 3);
    list.list->showOnLoad = true;
    Step();
    Highscores::CurrentGameMode() = "rooms";
    Highscores::CurrentPlayerName() = "Eve";
    Highscores::SetScores(50);
    ASSERT_TRUE(Load(list));
    // Eve is not among the loaded results, so her 50 points appear in the separate row, which is
    // marked as the player's.
    EXPECT_TRUE(list.ownRow.object->ActiveSelf());
    EXPECT_EQ(list.ownRow.row->playerName->text, "Eve");
    EXPECT_EQ(list.ownRow.row->scores->text, "50");
    EXPECT_TRUE(list.ownRow.row->mark->IsEnabled());

    Highscores::CurrentPlayerName() = "Ann";
    Highscores::SetScores(300);
    // Show draws the loaded results again for the new player, with no further request. Ann is
    // second behind Bob, so the mark belongs to row 1.
    list.list->Show();
    EXPECT_FALSE(list.ownRow.object->ActiveSelf());
    EXPECT_TRUE(list.list->Rows()[1]->mark->IsEnabled());
    EXPECT_FALSE(list.list->Rows()[0]->mark->IsEnabled());
}

TEST_F(HighscoresListTest, AnErrorPageShowsItsTitle) {
    List list = MakeList(*holder, "week", "rooms", 3);
    list.list->showOnLoad = true;
    Step();
    ArmFault("highscores", "fail");
    EXPECT_FALSE(Load(list));
    // The text has three parts: the list's ID, the general error and the title of the HTML page
    // the service answered with. The whole page goes only to the log.
    EXPECT_EQ(list.status->text, "week\nError. Server is not available\n500 Internal Server Error");
    EXPECT_TRUE(log->Contains("week/connect.error:\n<html>"));
}

TEST_F(HighscoresListTest, ServerDownShowsTheConnectionText) {
    List list = MakeList(*holder, "week", "rooms", 3);
    list.list->showOnLoad = true;
    Step();
    // Stopped after the list was built, so the list keeps a valid address at which nothing answers
    // any more.
    service.Stop();
    EXPECT_FALSE(Load(list));
    EXPECT_EQ(list.status->text, "week\nError. Server is not available\nCheck your internet connection");
    EXPECT_TRUE(log->Contains("week/connect.error:"));
}

TEST_F(HighscoresListTest, AGarbledListFailsAndShowsTheBody) {
    Submit("rooms", "Bob", 700);
    List list = MakeList(*holder, "week", "rooms", 3);
    list.list->showOnLoad = true;
    Step();
    // Submissions and list requests share this route and the fault is armed for one request, so
    // the submission has to be made first.
    ArmFault("highscores", "garble");
    EXPECT_FALSE(Load(list));
    EXPECT_TRUE(list.list->showPlayers.empty());
    // Finding the text at position 0 makes this a prefix check, since the rest of the damaged body
    // is not fixed.
    EXPECT_EQ(list.status->text.rfind("week\n#garbled# players:", 0), 0u) << list.status->text;
    EXPECT_FALSE(list.list->Rows()[0]->GetGameObject().ActiveSelf());
}

TEST_F(HighscoresListTest, ARefusedListRequestShowsTheServicesText) {
    List list = MakeList(*holder, "week", "rooms", 3);
    list.list->showOnLoad = true;
    // A range of days the service refuses. Its answer is shown directly below the ID, without the
    // general error text.
    list.list->days = 200000;
    Step();
    EXPECT_FALSE(Load(list));
    EXPECT_EQ(list.status->text, "week\nInvalid list request");
}

TEST_F(HighscoresListTest, LoadingAndErrorTextsFollowTheSystemLanguage) {
    struct Case {
        const char* language;
        const char* loading;
        const char* down;
    };
    const Case cases[] = {
        {"German", "Loading...", "Error. Server is not available\nCheck your internet connection"},
        {"Ukrainian", "Загрузка...", "Ошибка. Сервер не доступен\nПроверьте подключение к интернету"},
        {"Russian", "Загрузка...", "Ошибка. Сервер не доступен\nПроверьте подключение к интернету"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The flag can go from true to false but not back, so the German case would otherwise
        // spoil the two after it.
        Highscores::Russian() = true;
        Application::SetSystemLanguage(c.language);
        GameObject* lists = GameObject::Create(std::string("Lists ") + c.language);
        List list = MakeList(*lists, "week", "rooms", 3);
        list.list->showOnLoad = true;
        // Nothing is expected to listen on port 1, so the connection fails and this test works
        // without results or faults in the service.
        list.list->URL = "http://127.0.0.1:1/highscores";
        Step();
        list.list->LoadList();
        EXPECT_EQ(list.status->text, c.loading);
        ASSERT_TRUE(StepUntil([&] { return list.status->text != c.loading; }));
        EXPECT_EQ(list.status->text, std::string("week\n") + c.down);
    }
    // Once English, the flag stays English for the app run.
    Application::SetSystemLanguage("German");
    MakeList(*GameObject::Create("German lists"), "day", "rooms", 3);
    Step();
    EXPECT_FALSE(Highscores::Russian());
    Application::SetSystemLanguage("Russian");
    MakeList(*GameObject::Create("Russian lists"), "day", "rooms", 3);
    Step();
    EXPECT_FALSE(Highscores::Russian());
}

TEST_F(HighscoresListTest, TabsOnOneObjectShowOneAtATime) {
    Submit("rooms", "Bob", 700);
    GameObject* buttons = GameObject::Create("Buttons");
    Button* showWeek = GameObject::Create("Week", &buttons->GetTransform())->AddComponent<Button>();
    Button* showAll = GameObject::Create("All", &buttons->GetTransform())->AddComponent<Button>();
    // Both lists sit on one object. It stays off until their buttons are set, so that neither
    // starts up half wired.
    holder->SetActive(false);
    List week = MakeList(*holder, "week", "rooms", 3);
    List all = MakeList(*holder, "all", "rooms", 3);
    week.list->buttonShow = showWeek;
    week.list->buttonGroup = showAll;
    all.list->buttonShow = showAll;
    all.list->buttonGroup = showWeek;
    holder->SetActive(true);
    Step();

    week.list->LoadHighscores();
    // One call on the week list loads both tabs, since each ends up with Bob's result.
    ASSERT_TRUE(StepUntil([&] { return week.list->showPlayers.size() == 1 && all.list->showPlayers.size() == 1; }));
    week.list->Show();
    EXPECT_FALSE(showWeek->interactable);
    EXPECT_FALSE(showAll->interactable);
    EXPECT_TRUE(week.list->showOnLoad);
    EXPECT_FALSE(all.list->showOnLoad);

    // The greyed-out tab buttons still switch on press.
    PointerEventData press;
    // The handler reacts to the pointer going down and does not depend on the button being
    // interactable.
    showAll->GetGameObject().GetComponent<PressHandler>()->OnPointerDown(press);
    EXPECT_TRUE(all.list->showOnLoad);
    EXPECT_FALSE(week.list->showOnLoad);
    showWeek->GetGameObject().GetComponent<PressHandler>()->OnPointerDown(press);
    EXPECT_TRUE(week.list->showOnLoad);

    // With no tab open a press shows nothing.
    week.list->ResetList();
    showAll->GetGameObject().GetComponent<PressHandler>()->OnPointerDown(press);
    EXPECT_TRUE(week.list->showOnLoad);
    EXPECT_FALSE(all.list->showOnLoad);
}

}  // namespace
}  // namespace dh::test
