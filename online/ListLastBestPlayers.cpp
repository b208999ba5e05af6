/*
 * Fills a small widget with the best list of one game mode and moves on to the next mode for the
 * following visit. Restart and CurrentGame are world state, so they outlast the widget, which
 * removes itself in Start on the first visit.
 */
#include "online/ListLastBestPlayers.h"

#include "online/Highscores.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace dh {

namespace {

// The best list shown and whether it asks again.
struct BestListChoice {
    bool restart = false;
    int currentGame = 0;
};

}  // namespace

bool& ListLastBestPlayers::Restart() { return WorldState<BestListChoice>().restart; }
int& ListLastBestPlayers::CurrentGame() { return WorldState<BestListChoice>().currentGame; }

void HighscoresIconGameMode::Reflect(RecordFields<HighscoresIconGameMode>& r) {
    r.Field("game", &HighscoresIconGameMode::game).Field("icon", &HighscoresIconGameMode::icon);
}

void ListLastBestPlayers::Reflect(TypeBuilder<ListLastBestPlayers>& t) {
    t.Field("games", &ListLastBestPlayers::games).Field("icon", &ListLastBestPlayers::icon);
}

void ListLastBestPlayers::Start() {
    // Set before anything else, so that OnEnable can tell a later enabling from one that comes
    // before the mode is chosen.
    started = true;
    if (!Restart()) {
        Restart() = true;
        Destroy(&GetGameObject());
        return;
    }
    Highscores* list = GetComponent<Highscores>();
    if (!list || games.empty()) {
        Log::Warning("ListLastBestPlayers: " + GetGameObject().Path() + " needs a list and at least one game mode");
        Destroy(&GetGameObject());
        return;
    }
    // Loaded rows stay once the list works; a list that fails takes the widget with it.
    const Ref<ListLastBestPlayers> self(this);
    const Ref<Highscores> loaded(list);
    list->onLoadCompleted.AddListener([self, loaded] {
        // Removes only the two components; the object and its filled rows remain.
        if (loaded) Destroy(loaded.Get());
        if (self) Destroy(self.Get());
    });
    list->onLoadError.AddListener([self] {
        if (self) Destroy(&self->GetGameObject());
    });
    // The stored index may come from a widget with more modes: 4 with three games becomes 1. After
    // use it advances and wraps, so 2 is followed by 0.
    CurrentGame() %= static_cast<int>(games.size());
    const HighscoresIconGameMode& mode = games[static_cast<std::size_t>(CurrentGame())];
    list->game = mode.game;
    list->LoadList();
    if (Image* picture = icon.Get()) picture->sprite = mode.icon;
    CurrentGame() = (CurrentGame() + 1) % static_cast<int>(games.size());
}

// Asks again for the mode the list already has, without advancing CurrentGame.
void ListLastBestPlayers::OnEnable() {
    if (!started) return;
    if (Highscores* list = GetComponent<Highscores>()) list->LoadList();
}

}  // namespace dh
