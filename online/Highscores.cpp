/*
 * Requests best lists from the highscore service, keeps the answer and draws it into rows copied
 * from a template row. LoadList posts the form, OnAnswer turns the reply into showPlayers or a
 * message in showTextServer, and Show draws the players if there are any, otherwise the message.
 * Lists on one object work as tabs: showing one re-enables the buttons of all of them, disables
 * its own pair and takes showOnLoad from the others. The player's name, mode, language and masked
 * score are world state, so the lists share them.
 */
#include "online/Highscores.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "online/ElementHighscores.h"
#include "online/OnlineRequests.h"
#include "online/PressHandler.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "run/SimpleLocalisation.h"

namespace dh {

namespace {

// The score sits in memory XOR-ed with a mask drawn once per process, so that a memory
// scanner looking for the shown number does not find it.
const int scoreMask = static_cast<int>(std::random_device{}() | 1u);

// The score, player, mode and language a highscore is sent under.
struct HighscoreEntry {
    // Holds the masked form of 0: scoreMask ^ scoreMask is 0, so Scores() gives 0 until SetScores
    // is called. A plain 0 here would read back as the mask itself.
    int maskedScores = scoreMask;
    std::string currentPlayerName;
    std::string currentGameMode;
    bool russian = true;
};

}  // namespace

std::string& Highscores::CurrentPlayerName() { return WorldState<HighscoreEntry>().currentPlayerName; }
std::string& Highscores::CurrentGameMode() { return WorldState<HighscoreEntry>().currentGameMode; }
bool& Highscores::Russian() { return WorldState<HighscoreEntry>().russian; }

namespace {

const char* Pick(const char* inRussian, const char* english) { return Highscores::Russian() ? inRussian : english; }

// Removes just the first occurrence, so "players:{...}" becomes "{...}" and a later "players:"
// inside the data stays. Text without the part comes back unchanged.
std::string WithoutFirst(std::string text, const std::string& part) {
    if (const auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
    return text;
}

// The text between the title tags, or an empty string without an opening tag; when the closing tag
// is missing, everything after the opening one counts. For "<title>502 <b>Bad</b></title>" the
// loop cuts "<b>", then "</b>", and returns "502 Bad".
std::string TitleOf(const std::string& body) {
    const auto open = body.find("<title>");
    if (open == std::string::npos) return {};
    const auto start = open + std::string("<title>").size();
    const auto close = body.find("</title>", start);
    std::string title = body.substr(start, close == std::string::npos ? std::string::npos : close - start);
    // A title may carry markup of its own; only its text is shown.
    for (auto tag = title.find('<'); tag != std::string::npos; tag = title.find('<', tag)) {
        const auto end = title.find('>', tag);
        // The search goes on from the same index, because the erase has moved the following text
        // there. A '<' that is never closed takes the rest of the title with it, which also ends
        // the loop.
        title.erase(tag, end == std::string::npos ? std::string::npos : end - tag + 1);
    }
    return title;
}

// Reuses the handler already on the button's object, so several lists that share a button add
// their listeners to one PressHandler.
PressHandler& PressHandlerOf(Button& button) {
    GameObject& object = button.GetGameObject();
    PressHandler* handler = object.GetComponent<PressHandler>();
    return handler ? *handler : *object.AddComponent<PressHandler>();
}

void SetInteractable(Button* button, bool value) {
    if (button) button->interactable = value;
}

}  // namespace

// XOR with the same mask undoes itself: SetScores(500) stores 500 ^ scoreMask, and a second XOR
// here gives 500 again.
int Highscores::Scores() { return WorldState<HighscoreEntry>().maskedScores ^ scoreMask; }

void Highscores::SetScores(int value) { WorldState<HighscoreEntry>().maskedScores = value ^ scoreMask; }

// LoadHighscores and ShowHighscores are overloaded, so the casts choose which overload is bound:
// the one taking an id for loading, the one without arguments for showing.
void Highscores::Reflect(TypeBuilder<Highscores>& t) {
    t.Field("ID", &Highscores::ID)
        .Field("URL", &Highscores::URL)
        .Field("game", &Highscores::game)
        .Field("days", &Highscores::days)
        .Field("amount", &Highscores::amount)
        .Field("status", &Highscores::status)
        .Field("stateLoad", &Highscores::stateLoad)
        .Field("elementOfList", &Highscores::elementOfList)
        .Field("elementCurrentPlayer", &Highscores::elementCurrentPlayer)
        .Field("containerList", &Highscores::containerList)
        .Field("buttonLoad", &Highscores::buttonLoad)
        .Field("buttonGroup", &Highscores::buttonGroup)
        .Field("buttonShow", &Highscores::buttonShow)
        .Field("showOnLoad", &Highscores::showOnLoad)
        .Field("onLoadCompleted", &Highscores::onLoadCompleted)
        .Field("onLoadError", &Highscores::onLoadError)
        .Method("LoadList", &Highscores::LoadList)
        .Method("ResetList", &Highscores::ResetList)
        .Method("Show", &Highscores::Show)
        .Method("ShowAsInsert", &Highscores::ShowAsInsert)
        .Method("ShowAsGroup", &Highscores::ShowAsGroup)
        .Method("LoadHighscores", static_cast<void (Highscores::*)(const std::string&)>(&Highscores::LoadHighscores))
        .Method("ShowHighscores", static_cast<void (Highscores::*)()>(&Highscores::ShowHighscores));
}

void Highscores::Awake() {
    // The flag is shared, and the && can only turn it off: once a list has found a system language
    // other than Russian, later lists keep it false.
    Russian() = Russian() && SimpleLocalisation::IsSystemLanguageRussian();
    // Zero or a negative amount becomes 1, so the request asks for at least one entry.
    amount = std::max(1, amount);
    if (status) status->text.clear();
    // The listeners belong to the buttons, which may outlive this list, so each one holds a Ref
    // and checks it before the call.
    const Ref<Highscores> self(this);
    if (buttonLoad)
        buttonLoad->onClick.AddListener([self] {
            if (self) self->LoadList();
        });
    if (Button* show = buttonShow.Get())
        PressHandlerOf(*show).onPress.AddListener([self] {
            if (self) self->ShowAsInsert();
        });
    if (Button* group = buttonGroup.Get()) {
        const auto showAsGroup = [self] {
            if (self) self->ShowAsGroup();
        };
        // A group button that shows its press is an ordinary button.
        if (!(group->colors.pressedColor == group->colors.normalColor)) group->onClick.AddListener(showAsGroup);
        else PressHandlerOf(*group).onPress.AddListener(showAsGroup);
    }
}

void Highscores::Start() { ResetList(); }

// Withdraws the request still on its way, if there is one; connect is 0 when none is.
void Highscores::OnDestroy() {
    if (connect) OnlineRequests::Cancel(connect);
    connect = 0;
}

std::vector<Highscores*> Highscores::OnSameObject() const { return GetGameObject().GetComponents<Highscores>(); }

// Also true when either button is unset. ShowAsInsert and ShowAsGroup rely on that: after a false
// result both buttons exist and can be dereferenced.
bool Highscores::SameButtons() const { return !buttonShow || !buttonGroup || buttonShow == buttonGroup; }

void Highscores::LoadHighscores() {
    for (Highscores* list : OnSameObject()) list->LoadList();
}

void Highscores::LoadHighscores(const std::string& id) {
    for (Highscores* list : OnSameObject())
        if (list->ID == id) list->LoadList();
}

// The name is stored before any list is shown, because Show compares it with the entries to find
// the player's row.
void Highscores::ShowHighscores(const std::string& id, const std::string& playerName) {
    CurrentPlayerName() = playerName;
    for (Highscores* list : OnSameObject())
        if (list->ID == id) list->Show();
}

void Highscores::ShowHighscores() { ShowHighscores(ID, CurrentPlayerName()); }

// Looks at the direct children of the template's parent. The template goes in first wherever it
// stands among them, so index 0 is the row the copies are made from; children being destroyed are
// left out. A template without a parent is the sole row, and without a template there are none.
std::vector<ElementHighscores*> Highscores::Rows() const {
    std::vector<ElementHighscores*> rows;
    ElementHighscores* templateRow = elementOfList.Get();
    if (!templateRow) return rows;
    GameObject* parent = templateRow->GetGameObject().Parent();
    if (!parent) return {templateRow};
    rows.push_back(templateRow);
    for (const auto& child : parent->Children())
        if (auto* row = child->GetComponent<ElementHighscores>(); row && row != templateRow && !child->IsDestroying())
            rows.push_back(row);
    return rows;
}

// Enables the buttons of every list on the object, but empties and hides the rows of this one
// alone. Show depends on both: it then disables its own two buttons and turns on just the rows it
// fills.
void Highscores::ResetList() {
    for (Highscores* list : OnSameObject()) {
        SetInteractable(list->buttonGroup.Get(), true);
        SetInteractable(list->buttonShow.Get(), true);
    }
    if (ElementHighscores* own = elementCurrentPlayer.Get()) {
        own->Clear();
        own->GetGameObject().SetActive(false);
    }
    for (ElementHighscores* row : Rows()) {
        row->Clear();
        row->GetGameObject().SetActive(false);
    }
    if (RectTransform* content = containerList.Get()) content->sizeDelta.y = 10.0f;
}

void Highscores::LoadList() {
    ResetList();
    GetGameObject().SetActive(true);
    showTextServer = Pick("Загрузка...", "Loading...");
    // With no players left, the Show below takes its message branch and displays the loading text
    // instead of the previous rows.
    showPlayers.clear();
    if (GameObject* indicator = stateLoad.Get()) indicator->SetActive(true);
    if (showOnLoad) Show();

    const HttpFormFields fields = {{"game", game},
                                   {"version", Application::Version()},
                                   {"days", std::to_string(days)},
                                   {"version_comp", std::to_string(VERSION)},
                                   {"amount", std::to_string(amount)},
                                   {"russian", Russian() ? "True" : "False"}};
    Log::Info(ID + ".GetText()");
    // A list answer replaces the list's state whatever request it answers.
    const Ref<Highscores> self(this);
    connect = OnlineRequests::PostForm(URL, fields, [self](const HttpResult& result) {
        if (self) self->OnAnswer(result);
    });
}

// Sorts the reply by what the body contains and only then by the request's status. Just a list
// that parses counts as success; every other branch leaves a message in showTextServer and raises
// onLoadError.
void Highscores::OnAnswer(const HttpResult& result) {
    connect = 0;
    const std::string& body = result.body;
    const bool hasTitle = body.find("<title>") != std::string::npos;
    // Dropping the marker leaves the JSON that Parse needs. The checks below search body, which
    // still has it.
    showTextServer = WithoutFirst(body, "players:");
    bool success = false;
    // An error page names the fault in its title, which is worth more than the status.
    if (!result.success && !hasTitle) {
        Log::Warning(ID + "/connect.error:" + result.error);
        showTextServer = Pick("Ошибка. Сервер не доступен\nПроверьте подключение к интернету",
                              "Error. Server is not available\nCheck your internet connection");
    } else if (hasTitle) {
        showTextServer = std::string(Pick("Ошибка. Сервер не доступен\n", "Error. Server is not available\n")) +
                         TitleOf(body);
        Log::Warning(ID + "/connect.error:\n" + body);
    } else if (body.find("players:") == std::string::npos) {
        Log::Warning(ID + "/connect.error:\n" + body);
        showTextServer = Pick("Ошибка. Сервер не работает\n", "Error. Server is not available\n");
    } else if (body.find("\"names\":") == std::string::npos) {
        // The service's own words, such as a refusal of the request.
    } else if (std::optional<PlayerHighscores> list = PlayerHighscores::Parse(showTextServer)) {
        showPlayers = std::move(list->names);
        success = true;
    } else {
        Log::Warning(ID + "/connect.error: the list is not readable\n" + body);
        showTextServer = body;
    }

    // Listeners run when showPlayers is already filled, but before the indicator is switched off,
    // the ID is put in front of the text and the list is redrawn.
    if (success) onLoadCompleted.Invoke();
    else onLoadError.Invoke();
    if (GameObject* indicator = stateLoad.Get()) indicator->SetActive(false);
    showTextServer = ID + "\n" + showTextServer;
    if (showOnLoad) Show();
}

// Tops the rows up to amount, counting those that exist, so a repeated Show adds none. Each copy
// sits k row heights below the template: with height 40 and the template at y -20, copy 3 lands at
// -20 - 40 * 3 = -140. Without a parent there is nowhere to put copies and nothing happens.
void Highscores::AddRows() {
    ElementHighscores* templateRow = elementOfList.Get();
    GameObject* parent = templateRow ? templateRow->GetGameObject().Parent() : nullptr;
    if (!parent) return;
    const RectTransform* templateRect = templateRow->GetGameObject().GetComponent<RectTransform>();
    const float height = templateRect ? templateRect->sizeDelta.y : 0.0f;
    const Vector2 origin = templateRect ? templateRect->anchoredPosition : Vector2{};
    for (int k = static_cast<int>(Rows().size()); k < amount; ++k) {
        GameObject* copy = Instantiate(templateRow->GetGameObject(), &parent->GetTransform());
        copy->SetName(templateRow->GetGameObject().Name() + "-" + std::to_string(k));
        RectTransform::Of(*copy).anchoredPosition = {origin.x, origin.y - height * static_cast<float>(k)};
    }
}

// Redraws from the stored answer without a new request, so it can be called at any time, also
// while loading or after an error.
void Highscores::Show() {
    ResetList();
    if (!showPlayers.empty()) {
        if (status) status->text.clear();
        AddRows();
        ElementHighscores* own = elementCurrentPlayer.Get();
        const int scores = Scores();
        // The separate row for the player's own result appears when the last run was in this
        // list's mode and has a name and a score above zero. The loop below hides it again if that
        // same result is among the drawn entries, so it isn't shown twice.
        if (own && CurrentGameMode() == game && !CurrentPlayerName().empty() && scores > 0) {
            own->SetFields("", CurrentPlayerName(), std::to_string(scores), true);
            own->GetGameObject().SetActive(true);
        }
        const std::vector<ElementHighscores*> rows = Rows();
        // Rows and entries may differ in number: with 10 rows and 7 entries the last 3 rows stay
        // hidden by ResetList, and with 15 entries just the first 10 are drawn.
        const std::size_t shown = std::min(rows.size(), showPlayers.size());
        for (std::size_t k = 0; k < shown; ++k) {
            const PlayerElement& player = showPlayers[k];
            // Name and score must both match. If Ann's last run gave 500 and the list has Ann with
            // 300, that row isn't marked and her separate row stays visible.
            const bool isPlayer = !CurrentPlayerName().empty() && player.name == CurrentPlayerName() &&
                                  player.scores == scores;
            rows[k]->SetFields(player.position, player.name, player.scores, isPlayer);
            rows[k]->GetGameObject().SetActive(true);
            if (isPlayer && own) {
                own->Clear();
                own->GetGameObject().SetActive(false);
            }
        }
        if (RectTransform* content = containerList.Get()) {
            const RectTransform* templateRect = elementOfList
                                                    ? elementOfList->GetGameObject().GetComponent<RectTransform>()
                                                    : nullptr;
            const float height = templateRect ? std::floor(templateRect->sizeDelta.y) : 0.0f;
            content->anchoredPosition = {};
            // The content height is the row height rounded down times the number of entries: 40.6
            // and 7 entries give 40 * 7 = 280.
            content->sizeDelta.y = height * static_cast<float>(showPlayers.size());
            if (ScrollRect* view = content->GetGameObject().GetComponentInParent<ScrollRect>()) view->ScrollToTop();
        }
    } else if (status) {
        status->text = status->Fit(showTextServer);
    }
    // ResetList has just enabled every tab's buttons, so the disabled pair now marks the list on
    // display. ShowAsInsert and ShowAsGroup read the selection from this state.
    if (!SameButtons()) {
        SetInteractable(buttonShow.Get(), false);
        SetInteractable(buttonGroup.Get(), false);
    }
    // Only the list on display may redraw when its answer arrives. Answers for its neighbours are
    // stored in them and wait for their own Show.
    for (Highscores* list : OnSameObject()) list->showOnLoad = list == this;
}

// Lists can be chosen along two axes, and this answers a press of buttonShow. Several lists may
// share that button, so only the one whose buttonGroup is already disabled, hence chosen, shows
// itself.
void Highscores::ShowAsInsert() {
    if (!SameButtons() && !buttonGroup->IsInteractable()) Show();
}

// The counterpart for a press of buttonGroup: the list shows itself if its buttonShow is the
// disabled one.
void Highscores::ShowAsGroup() {
    if (!SameButtons() && !buttonShow->IsInteractable()) Show();
}

}  // namespace dh
