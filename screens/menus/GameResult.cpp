/*
 * Keeps a table of named result figures in world state and shows it on the result screen. Modes
 * fill the table through the static setters before the screen exists; Start then either removes
 * the screen, when nothing was reported, or calls Show, which copies matching figures into the
 * display texts and fires the show callback. Closing or destroying the screen blanks the table, so
 * an old result does not appear again at the next start.
 */
#include "screens/menus/GameResult.h"

#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "publisher/services/AdMoments.h"
#include "run/DurationText.h"
#include "run/SimpleLocalisation.h"

namespace dh {

namespace {

// The lines of the result screen.
struct ResultLines {
    // Ten blank slots to begin with; a slot with an empty name counts as free.
    std::vector<ParameterOfResult> parameters = std::vector<ParameterOfResult>(GameResult::defaultLength);
};

}  // namespace

std::vector<ParameterOfResult>& GameResult::Parameters() { return WorldState<ResultLines>().parameters; }

void GameResult::Reflect(TypeBuilder<GameResult>& t) {
    t.Field("container", &GameResult::container)
        .Field("textVersionGame", &GameResult::textVersionGame)
        .Field("buttonBack", &GameResult::buttonBack)
        .Field("buttonSend", &GameResult::buttonSend)
        .Field("buttonHighscores", &GameResult::buttonHighscores)
        .Field("buttonClose", &GameResult::buttonClose)
        .Field("showFullHit", &GameResult::showFullHit)
        .Field("displayParameters", &GameResult::displayParameters)
        .Field("show", &GameResult::show)
        .Method("Show", &GameResult::Show)
        .Method("ShowScreenResult", &GameResult::ShowScreenResult)
        .Method("CloseScreenResult", &GameResult::CloseScreenResult);
}

void GameResult::SetParametr(const std::string& name, const std::string& value, const std::string& unit) {
    for (ParameterOfResult& slot : Parameters()) {
        // Slots are taken from the front. With slots "a", "b" and a blank one, setting "b"
        // overwrites the second, while setting "c" fills the third.
        if (!slot.name.empty() && slot.name != name) continue;
        slot.name = name;
        slot.value = value;
        slot.unit = unit;
        return;
    }
}

void GameResult::SetParametr(const std::string& name, int value, const std::string& unit) {
    SetParametr(name, std::to_string(value), unit);
}

void GameResult::SetParametr(const std::string& name, float value, const std::string& unit) {
    std::ostringstream text;
    // Default stream formatting keeps six significant digits and drops trailing zeros: 3.0 gives
    // "3", 12.5 gives "12.5" and 1234567 gives "1.23457e+06".
    text << value;
    SetParametr(name, text.str(), unit);
}

ParameterOfResult* GameResult::Find(const std::string& name) {
    for (ParameterOfResult& slot : Parameters())
        if (slot.name == name) return &slot;
    return nullptr;
}

void GameResult::ResetParametr(const std::string& name) {
    if (ParameterOfResult* slot = Find(name)) slot->Reset();
}

// Reassigns the table at its present length, so a size chosen through SetLengthParameters survives
// the reset.
void GameResult::ResetAll() { SetLengthParameters(static_cast<int>(Parameters().size())); }

void GameResult::SetLengthParameters(int length) {
    // Every old figure is dropped, even when the table grows, and a pointer from Find must not be
    // used afterwards. A zero or negative length leaves no slots, so later figures are discarded.
    Parameters().assign(static_cast<size_t>(length > 0 ? length : 0), ParameterOfResult{});
}

std::string GameResult::FullTime(int seconds, bool russian) { return DurationText::FullTime(seconds, russian); }

std::string GameResult::FullTime(int seconds) { return FullTime(seconds, SimpleLocalisation::isRussia()); }

void GameResult::Start() {
    // Since slots fill from the front, a blank first name means there are no figures. A screen
    // without display entries needs none and is shown regardless. On this early return the show
    // callback does not fire, so a waiting GameMenu does not switch to the result.
    if ((Parameters().empty() || Parameters().front().name.empty()) && !displayParameters.empty()) {
        if (container) Destroy(container.Get());
        return;
    }
    KorvelGame::AdMoments::ResultScreenStarted();
    Show();
}

void GameResult::Show() {
    // A second pass would append the version again and add the button listeners twice.
    if (isShowed) return;
    if (GameObject* screen = container.Get()) {
        screen->SetActive(true);
        screen->GetTransform().SetAsLastSibling();
    }
    if (textVersionGame) textVersionGame->text += Application::Version();
    const Ref<GameResult> self(this);
    if (buttonClose)
        buttonClose->onClick.AddListener([self] {
            if (self) self->CloseScreenResult();
        });
    if (buttonBack)
        buttonBack->onClick.AddListener([self] {
            if (self) self->ShowScreenResult();
        });
    for (const ParameterOfResult& entry : displayParameters) {
        for (const ParameterOfResult& slot : Parameters()) {
            // The display entry supplies the name, text and title flag; the table slot supplies
            // value and unit. An entry with no matching slot leaves its text as the scene set it.
            if (slot.name != entry.name || !entry.text) continue;
            entry.text->GetGameObject().SetActive(true);
            slot.ShowIn(*entry.text, entry.title);
        }
    }
    // Listeners run before isShowed turns true, so one that reads the flag still sees false.
    show.Invoke();
    isShowed = true;
}

// Run by the back button: trades the send button for the highscores button and leaves the figures
// alone.
void GameResult::ShowScreenResult() {
    if (buttonSend) buttonSend->GetGameObject().SetActive(false);
    if (buttonHighscores) buttonHighscores->GetGameObject().SetActive(true);
}

void GameResult::CloseScreenResult() {
    ResetAll();
    if (container) Destroy(container.Get());
    KorvelGame::AdMoments::HideAds();
}

// Also covers a scene change that bypasses CloseScreenResult, which would otherwise leave the
// figures in world state.
void GameResult::OnDestroy() {
    ResetAll();
    if (buttonClose) buttonClose->onClick.RemoveAllListeners();
    if (buttonBack) buttonBack->onClick.RemoveAllListeners();
}

}  // namespace dh
