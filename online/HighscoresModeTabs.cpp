/*
 * Lets a row of buttons reuse one Highscores list for several game modes. Awake ties each button
 * to its index, Select remembers the index, and LoadSelected copies that tab's ID and game into
 * the list and loads it.
 */
#include "online/HighscoresModeTabs.h"

#include "online/Highscores.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"

namespace dh {

void HighscoresModeTab::Reflect(RecordFields<HighscoresModeTab>& r) {
    r.Field("button", &HighscoresModeTab::button)
        .Field("ID", &HighscoresModeTab::ID)
        .Field("game", &HighscoresModeTab::game);
}

void HighscoresModeTabs::Reflect(TypeBuilder<HighscoresModeTabs>& t) {
    t.Field("list", &HighscoresModeTabs::list)
        .Field("tabs", &HighscoresModeTabs::tabs)
        .Method("Select", &HighscoresModeTabs::Select)
        .Method("LoadSelected", &HighscoresModeTabs::LoadSelected);
}

void HighscoresModeTabs::Awake() {
    const Ref<HighscoresModeTabs> self(this);
    for (int k = 0; k < static_cast<int>(tabs.size()); ++k)
        if (Button* button = tabs[static_cast<std::size_t>(k)].button.Get())
            button->onClick.AddListener([self, k] {
                if (self) self->Select(k);
            });
}

// An index outside the tabs is ignored and the earlier choice stays. Choosing the current tab
// again reloads its list.
void HighscoresModeTabs::Select(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) return;
    selected = index;
    LoadSelected();
}

void HighscoresModeTabs::LoadSelected() {
    Highscores* shown = list.Get();
    if (!shown || tabs.empty()) return;
    // With three tabs and selected 1, buttons 0 and 2 can be pressed and button 1 can't.
    for (int k = 0; k < static_cast<int>(tabs.size()); ++k)
        if (Button* button = tabs[static_cast<std::size_t>(k)].button.Get()) button->interactable = k != selected;
    const HighscoresModeTab& tab = tabs[static_cast<std::size_t>(selected)];
    // Both values must be in place before LoadList, which sends game in its form.
    shown->ID = tab.ID;
    shown->game = tab.game;
    shown->LoadList();
}

}  // namespace dh
