/*
 * Drives the result form from a typed name to the service's answer and checks what each outcome
 * leaves on the screens, in the log and in the preferences. Sending switches to the sending
 * screen; the answer then opens the best list, which reloads with the new result, or the error
 * screen with a text. Failures come from a name the service refuses, a differing or unreadable
 * check setting, an armed fault and a stopped service. The form sends only the result of its own
 * form id, so the shared current id matters as much as the name and the score.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "online/ElementHighscores.h"
#include "online/HighscoreCheck.h"
#include "online/Highscores.h"
#include "online/PlayerPrefs.h"
#include "online/SendHighscores.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

class SendHighscoresTest : public OnlineFixture {
protected:
    // Waits for either outcome: an error closes the sending screen, a success opens the highscore
    // screen. Call it only after sending, because the sending screen is inactive before that and
    // the wait would end at once. False means neither happened before StepUntil gave up.
    bool Answered(const Form& form) {
        return StepUntil([&] { return !form.screenSending->ActiveSelf() || form.screenHighscores->ActiveSelf(); });
    }
};

TEST_F(SendHighscoresTest, SendIsUsableOnlyWithALongEnoughNameAndAScore) {
    StartService();
    Form form = MakeForm("rooms", 300);
    EXPECT_EQ(form.scores->text, "300");
    EXPECT_TRUE(form.screenFrom->ActiveSelf());
    EXPECT_FALSE(form.screenError->ActiveSelf());
    // The limit is three letters: "Al" has two and keeps the button off, "Ali" has three and turns
    // it on.
    form.name->SetText("Al");
    EXPECT_FALSE(form.send->interactable);
    form.name->SetText("Ali");
    EXPECT_TRUE(form.send->interactable);
    form.name->SetText("Яна");  // three letters, six bytes
    EXPECT_TRUE(form.send->interactable);

    // The score changes first and the name after it, because setting the text is what makes the
    // form judge the button again. Five letters do not help a score of 0.
    Highscores::SetScores(0);
    form.name->SetText("Alice");
    EXPECT_FALSE(form.send->interactable);
}

TEST_F(SendHighscoresTest, AnAcceptedResultOpensTheBestListWithThePlayersRowMarked) {
    StartService();
    // An older and higher result: 900 takes the first place, so the player's 450 must land in the
    // second row.
    Submit("rooms", "Zed", 900);
    SendHighscores::AddonInfo("mode", "rooms");
    SendHighscores::AddonInfo("weapons", "pistol,shotgun");
    Form form = MakeForm("rooms", 450);
    form.name->SetText("Alice");
    form.send->Press();
    EXPECT_TRUE(log->Contains("SendResult:form"));
    // The screen changes within the press itself; only the answer needs steps.
    EXPECT_TRUE(form.screenSending->ActiveSelf());
    ASSERT_TRUE(Answered(form));

    EXPECT_FALSE(form.send->GetGameObject().ActiveSelf());
    EXPECT_FALSE(form.send->interactable);
    EXPECT_TRUE(form.name->readOnly);
    EXPECT_TRUE(form.screenHighscores->ActiveSelf());
    EXPECT_EQ(Highscores::CurrentGameMode(), "rooms");
    EXPECT_EQ(PlayerPrefs::GetString("currentPlayerName"), "Alice");
    // The default -1 is returned when the key is missing, and it fails the next check.
    const int playerId = PlayerPrefs::GetInt("highscoresPlayerID", -1);
    EXPECT_GE(playerId, 450);
    EXPECT_EQ(form.form->playerID, playerId);

    // The list reloads and shows the new result beside the older one.
    List& list = form.list;
    ASSERT_TRUE(StepUntil([&] { return list.list->showPlayers.size() == 2; }));
    const std::vector<ElementHighscores*> rows = list.list->Rows();
    // Two players are shown, yet Rows() returns five rows. The assert also guards the indexing
    // below.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->playerName->text, "Zed");
    EXPECT_EQ(rows[1]->position->text, "2.");
    EXPECT_EQ(rows[1]->playerName->text, "Alice");
    EXPECT_EQ(rows[1]->scores->text, "450");
    EXPECT_TRUE(rows[1]->mark->IsEnabled());
    EXPECT_FALSE(rows[0]->mark->IsEnabled());
    // The player already stands among the listed rows, so the separate own row stays hidden.
    EXPECT_FALSE(list.ownRow.object->ActiveSelf());

    // The device keeps its first id, and the preferences reach the disk with the form.
    Destroy(form.object);
    Step();
    // Drops the values held in memory, so the reads below have to come from the file.
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetString("currentPlayerName"), "Alice");
    EXPECT_EQ(PlayerPrefs::GetInt("highscoresPlayerID"), playerId);
    EXPECT_EQ(PlayerPrefs::GetInt("highscoresTotalTime"), 90);
}

TEST_F(SendHighscoresTest, ARefusalShowsTheServicesMessageAndBackKeepsTheName) {
    StartService();
    Form form = MakeForm("rooms", 450);
    // Long enough here, but the service trims it to two letters.
    form.name->SetText("  Al  ");
    form.send->Press();
    ASSERT_TRUE(Answered(form));
    EXPECT_TRUE(form.screenError->ActiveSelf());
    EXPECT_EQ(form.error->text, "Name too short");
    EXPECT_TRUE(form.send->GetGameObject().ActiveSelf());
    EXPECT_FALSE(form.screenHighscores->ActiveSelf());
    // The name is stored only with an accepted result; a refused one leaves no trace in the
    // preferences.
    EXPECT_FALSE(PlayerPrefs::HasKey("currentPlayerName"));

    form.back->Press();
    EXPECT_TRUE(form.screenFrom->ActiveSelf());
    EXPECT_FALSE(form.screenError->ActiveSelf());
    // The text comes back with its spaces, as the trimming is done by the service and not in the
    // field.
    EXPECT_EQ(form.name->GetText(), "  Al  ");
}

TEST_F(SendHighscoresTest, ACheckSecretOtherThanTheServicesIsRefused) {
    StartService();
    const std::filesystem::path assets = dataDir / "assets";
    // The folder must exist first, since an output stream creates the file but no directories. The
    // temporary stream closes at the end of its statement, so the number is on disk before
    // anything reads it.
    std::filesystem::create_directories(assets / "online");
    std::ofstream(assets / HighscoreCheck::AddendFile) << "1234\n";
    Application::SetAssetsPath(assets.string());
    // A value read earlier would otherwise stay in use, so the reset follows the change of path
    // and comes before the form sends.
    HighscoreCheck::Reset();
    Form form = MakeForm("rooms", 450);
    form.name->SetText("Alice");
    form.send->Press();
    ASSERT_TRUE(Answered(form));
    EXPECT_TRUE(form.screenError->ActiveSelf());
    EXPECT_EQ(form.error->text, "Check value does not match");
}

TEST_F(SendHighscoresTest, AMissingCheckSecretIsLoggedAndTheResultRefused) {
    StartService();
    Application::SetAssetsPath((dataDir / "nowhere").string());
    HighscoreCheck::Reset();
    Form form = MakeForm("rooms", 450);
    form.name->SetText("Alice");
    form.send->Press();
    ASSERT_TRUE(Answered(form));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Highscores: cannot read the score check setting"));
    // An unreadable setting does not stop the sending: this is the service's refusal, the same as
    // for a wrong number, and not the connection text.
    EXPECT_EQ(form.error->text, "Check value does not match");
}

TEST_F(SendHighscoresTest, ServerDownShowsTheConnectionText) {
    for (const char* language : {"German", "Belarusian"}) {
        SCOPED_TRACE(language);
        // Starts as true in each round, so the English text for German shows that the flag is
        // worked out from the system language and not left over.
        Highscores::Russian() = true;
        Application::SetSystemLanguage(language);
        StartService();
        Form form = MakeForm("rooms", 450);
        // Stopped only after the form was made with the service running, so the request goes to an
        // address that no longer answers.
        service.Stop();
        form.name->SetText("Alice");
        form.send->Press();
        ASSERT_TRUE(Answered(form));
        EXPECT_TRUE(form.screenError->ActiveSelf());
        EXPECT_EQ(form.error->text, std::string(language) == "German"
                                        ? "Error. Server is not available.\nCheck Internet connection"
                                        : "Ошибка. Сервер не доступен\nПроверьте подключение к интернету");
        // Form and highscore screen are removed, and the step completes that, before the next
        // round builds its own.
        Destroy(form.object);
        Destroy(form.screenHighscores);
        Step();
    }
}

TEST_F(SendHighscoresTest, AnErrorPageIsNoAnswer) {
    StartService();
    ArmFault("highscores", "fail");
    Form form = MakeForm("rooms", 450);
    form.name->SetText("Alice");
    form.send->Press();
    ASSERT_TRUE(Answered(form));
    // A page sent with HTTP 500 is not read as a refusal, so the player sees the same text as with
    // no server; the log keeps the difference.
    EXPECT_EQ(form.error->text, "Error. Server is not available.\nCheck Internet connection");
    EXPECT_TRUE(log->Contains("SendResult.error:HTTP 500"));
}

TEST_F(SendHighscoresTest, AnotherFormsResultIsNotSent) {
    StartService();
    Form form = MakeForm("rooms", 450);
    SendHighscores::IdForm() = "afterBarricade";
    form.name->SetText("Alice");
    // Called directly, so the form id decides and not the state of the button. A real sending logs
    // its line at once, so five steps without it mean nothing went out.
    form.form->SendResult();
    Step(5);
    EXPECT_FALSE(log->Contains("SendResult:"));
    EXPECT_TRUE(form.screenFrom->ActiveSelf());
}

}  // namespace
}  // namespace dh::test
