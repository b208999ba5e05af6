/*
 * Carries a finished run's score from the end of the run to the highscore service. The AddonInfo
 * overloads gather details in a temporary text, and GameOver moves them, with the form id, score
 * and time, into pending state shared through world state. Only the form whose id equals the
 * pending one reacts: it offers a name, SendResult posts everything, and OnAnswer shows either the
 * list or an error. Details must therefore be added before GameOver, and GameOver called before
 * the form is shown.
 */
#include "online/SendHighscores.h"

#include <algorithm>
#include <cmath>

#include "online/HighscoreCheck.h"
#include "online/Highscores.h"
#include "online/OnlineRequests.h"
#include "online/OnlineScreens.h"
#include "online/PlayerPrefs.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Utf16Text.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "run/SimpleLocalisation.h"

namespace dh {

int& SendHighscores::StartTime() { return WorldState<PendingHighscore>().startTime; }
int& SendHighscores::TimeGame() { return WorldState<PendingHighscore>().timeGame; }
std::string& SendHighscores::IdForm() { return WorldState<PendingHighscore>().idForm; }
// Without arguments this is the finished run's text; the overloads with arguments append to
// AddonInfoTemp instead.
std::string& SendHighscores::AddonInfo() { return WorldState<PendingHighscore>().addonInfo; }
std::string& SendHighscores::AddonInfoTemp() { return WorldState<PendingHighscore>().addonInfoTemp; }
std::string& SendHighscores::EnteredName() { return WorldState<PendingHighscore>().enteredName; }

namespace {

// Text of nothing but blanks gives an empty string, which AddonInfo then drops.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Removed(std::string text, const std::string& part) {
    // An empty part would be found at the same place for ever, and the loop would not end.
    if (part.empty()) return text;
    // The search goes on from the cut, so a match formed across it stays: "aabb" without "ab"
    // gives "ab".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

int WholeUnscaledSeconds() { return static_cast<int>(std::floor(Time::unscaledTime)); }

}  // namespace

void SendHighscores::Reflect(TypeBuilder<SendHighscores>& t) {
    t.Field("id", &SendHighscores::id)
        .Field("URL", &SendHighscores::URL)
        .Field("game", &SendHighscores::game)
        .Field("playerName", &SendHighscores::playerName)
        .Field("buttonSend", &SendHighscores::buttonSend)
        .Field("scoresDisplay", &SendHighscores::scoresDisplay)
        .Field("screenFrom", &SendHighscores::screenFrom)
        .Field("screenSending", &SendHighscores::screenSending)
        .Field("screenError", &SendHighscores::screenError)
        .Field("errorDisplay", &SendHighscores::errorDisplay)
        .Field("highscores", &SendHighscores::highscores)
        .Field("showHighscores", &SendHighscores::showHighscores)
        .Field("screenHighscores", &SendHighscores::screenHighscores)
        .Field("playerID", &SendHighscores::playerID)
        .Field("sent", &SendHighscores::sent)
        .Method("SendResult", &SendHighscores::SendResult)
        .Method("OnEnterName", &SendHighscores::OnEnterName)
        .Method("ShowForm", &SendHighscores::ShowForm);
}

// Adds one entry, or nothing when the name or value is blank. Commas inside either become dots so
// that they cannot split the entry: " Level " with "1,5" gives "Level: 1.5,".
void SendHighscores::AddonInfo(const std::string& name, const std::string& value) {
    std::string key = Trim(name);
    std::string text = Trim(value);
    if (key.empty() || text.empty()) return;
    // The details are a comma-separated list.
    std::replace(key.begin(), key.end(), ',', '.');
    std::replace(text.begin(), text.end(), ',', '.');
    AddonInfoTemp() += key + ": " + text + ",";
}

void SendHighscores::AddonInfo(const std::string& name, const std::string& value, const std::string& remove) {
    AddonInfo(name, Removed(value, remove));
}

void SendHighscores::AddonInfo(const std::string& name, int value) { AddonInfo(name, std::to_string(value)); }

void SendHighscores::AddonInfo(const std::string& name, float value) {
    std::string text = std::to_string(value);
    // The shortest text that reads back as the same number.
    if (text.find('.') != std::string::npos) {
        // std::to_string writes six decimals: 2.5 arrives as "2.500000" and leaves as "2.5". For
        // 100 the trimming stops at the point, which is then dropped, so the zeros before it
        // survive.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    AddonInfo(name, text);
}

// Appends the text as it is, for details already in list form, such as those SendResultLater kept.
void SendHighscores::AddonInfo(const std::string& value) { AddonInfoTemp() += value; }

// Makes the run the pending result and empties the temporary details for the next one. The time is
// a running sum over runs: with 300 stored and 45 passed in, both the preference and TimeGame
// become 345.
void SendHighscores::GameOver(int scores, int totalTime, const std::string& form) {
    IdForm() = form;
    Highscores::SetScores(scores);
    AddonInfo() = AddonInfoTemp();
    AddonInfoTemp().clear();
    // A counter that has grown huge must not wrap into a negative time.
    const int total = Mathf::AddClamped(PlayerPrefs::GetInt("highscoresTotalTime"), totalTime);
    PlayerPrefs::SetInt("highscoresTotalTime", total);
    TimeGame() = total;
}

void SendHighscores::GameOver(int scores, const std::string& form) {
    GameOver(scores, WholeUnscaledSeconds() - StartTime(), form);
    // Moved on only after the difference was taken; set earlier, the run would count as zero
    // seconds. With a start of 100 and a clock at 160, the run adds 60.
    StartTime() = WholeUnscaledSeconds();
}

// This can only turn the flag off; a flag that is already false stays false.
void SendHighscores::Awake() {
    // The form may open before any list: its texts and flag follow the same language rule.
    Highscores::Russian() = Highscores::Russian() && SimpleLocalisation::IsSystemLanguageRussian();
}

void SendHighscores::Start() {
    // Until this is set OnEnable does nothing, since Start fills the form itself.
    started = true;
    const Ref<SendHighscores> self(this);
    if (buttonSend)
        buttonSend->onClick.AddListener([self] {
            if (self) self->SendResult();
        });
    if (InputField* field = playerName.Get()) {
        // The name last accepted by the service comes first; a name entered in this app run then
        // replaces it.
        field->SetTextWithoutNotify(PlayerPrefs::GetString("currentPlayerName"));
        OfferEnteredName();
        field->onValueChanged.AddListener([self](std::string value) {
            if (self) self->OnEnterName(value);
        });
        // Called by hand, because setting the text without notification leaves the send button's
        // state untouched.
        OnEnterName(field->GetText());
    }
    if (scoresDisplay) scoresDisplay->text = std::to_string(Highscores::Scores());
    if (errorDisplay) errorDisplay->text.clear();
    if (GameObject* error = screenError.Get()) {
        buttonBackError = error->GetComponentInChildren<Button>(true);
        if (buttonBackError)
            buttonBackError->onClick.AddListener([self] {
                if (self) self->ShowPanel(self->screenFrom.Get());
            });
    }
    ShowPanel(screenFrom.Get());
}

void SendHighscores::OnEnable() {
    if (!started || !IsCurrentForm()) return;
    ShowForm();
}

// Refreshes a form that is opened again for a new pending result, without adding the listeners a
// second time.
void SendHighscores::ShowForm() {
    if (!IsCurrentForm()) return;
    if (scoresDisplay) scoresDisplay->text = std::to_string(Highscores::Scores());
    OfferEnteredName();
    OnEnterName(playerName ? playerName->GetText() : std::string());
    ShowPanel(screenFrom.Get());
}

void SendHighscores::OfferEnteredName() {
    InputField* field = playerName.Get();
    // A read-only field holds the name a result was accepted under and keeps it; an empty entered
    // name does not wipe the field.
    if (field && !field->readOnly && !EnteredName().empty()) field->SetTextWithoutNotify(EnteredName());
}

void SendHighscores::OnDestroy() {
    if (connect) OnlineRequests::Cancel(connect);
    connect = 0;
    // The total time, player id and name are set in memory elsewhere in this class; this call
    // writes them to disk.
    PlayerPrefs::Save();
}

void SendHighscores::OnEnterName(const std::string& value) {
    if (!IsCurrentForm() || !buttonSend) return;
    // Counts UTF-16 units, not bytes, so a two-letter Cyrillic name of four UTF-8 bytes is still
    // too short; three units are the least. A score of zero or below keeps the button disabled.
    buttonSend->interactable = Utf16Text::FromUtf8(value).size() > 2 && Highscores::Scores() > 0;
}

// Shows one of the three panels and hides the other two; a null panel hides them all.
void SendHighscores::ShowPanel(GameObject* panel) {
    for (GameObject* screen : {screenFrom.Get(), screenSending.Get(), screenError.Get()})
        if (screen) screen->SetActive(screen == panel);
}

void SendHighscores::ShowError(const std::string& message) {
    if (!errorDisplay) return;
    errorDisplay->text = errorDisplay->Fit(message);
    ShowPanel(screenError.Get());
}

void SendHighscores::SendResult() {
    if (!IsCurrentForm()) return;
    Log::Info("SendResult:" + id);
    ShowPanel(screenSending.Get());
    Highscores::CurrentGameMode() = game;
    const int scores = Highscores::Scores();
    // Used only while no player id is stored: 12.345 seconds and a score of 50 give 1234 + 50 =
    // 1284. The id is stored right after, so later submissions reuse it.
    const int firstId = Mathf::AddClamped(static_cast<int>(std::floor(Time::unscaledTime * 100.0f)), scores);
    playerID = PlayerPrefs::GetInt("highscoresPlayerID", firstId);
    PlayerPrefs::SetInt("highscoresPlayerID", playerID);

    const std::string name = playerName ? playerName->GetText() : std::string();
    // Kept before the answer arrives, so the name is offered again even if sending fails.
    EnteredName() = name;
    const std::string& version = Application::Version();
    // The hashes are computed from the same game, version, time, score and details as the fields
    // beside them; change a value in both places or they no longer match.
    const HttpFormFields fields = {{"game", game},
                                   {"version", version},
                                   {"player", std::to_string(playerID)},
                                   {"name", name},
                                   {"scores", std::to_string(scores)},
                                   {"time_game", std::to_string(TimeGame())},
                                   {"hash", HighscoreCheck::ScoreHash(game, version, TimeGame(), scores)},
                                   {"russian", Highscores::Russian() ? "True" : "False"},
                                   {"data", AddonInfo()},
                                   {"hash_data", HighscoreCheck::DataHash(game, version, AddonInfo())}};
    const Ref<SendHighscores> self(this);
    // The name is captured by value, so the answer is handled under the name that was sent,
    // whatever the field holds by then.
    connect = OnlineRequests::PostForm(URL, fields, [self, name](const HttpResult& result) {
        if (self) self->OnAnswer(result, name);
    });
}

// Sorts the answer three ways. No success or no "players:" marker counts as an unreachable server;
// "players:name taken" shows "name taken" as the refusal; "players:added" is accepted.
void SendHighscores::OnAnswer(const HttpResult& result, const std::string& name) {
    connect = 0;
    const auto marker = result.body.find("players:");
    if (!result.success || marker == std::string::npos) {
        Log::Warning("SendResult.error:" + result.error);
        ShowError(Highscores::Russian() ? "Ошибка. Сервер не доступен\nПроверьте подключение к интернету"
                                        : "Error. Server is not available.\nCheck Internet connection");
        return;
    }
    std::string rest = result.body;
    rest.erase(marker, std::string("players:").size());
    if (rest.find("added") == std::string::npos) {
        ShowError(rest);
        return;
    }
    // With the button hidden and the name locked, the accepted result cannot be sent again from
    // this form's button.
    if (Button* send = buttonSend.Get()) {
        send->interactable = false;
        send->GetGameObject().SetActive(false);
    }
    if (playerName) playerName->readOnly = true;
    // Back to the form, which now shows the name the result went under.
    ShowPanel(screenFrom.Get());
    OnlineScreens::Show(screenHighscores.Get());
    if (Highscores* list = highscores.Get()) {
        list->LoadHighscores();
        list->ShowHighscores(showHighscores, name);
    }
    // Stored only after acceptance, so a refused name does not become the default for later forms.
    PlayerPrefs::SetString("currentPlayerName", name);
    // Comes last. This method leaves the pending form id and details in place, so a listener can
    // still compare them, as SendResultLater::ForgetSent does.
    sent.Invoke();
}

}  // namespace dh
