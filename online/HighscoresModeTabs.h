#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class Highscores;

// One game mode's tab: the list's id and the service's game name of that mode.
struct HighscoresModeTab {
    Ref<Button> button;
    std::string ID;
    std::string game;

    static void Reflect(RecordFields<HighscoresModeTab>& r);
};

// Tabs that switch one best list between the game modes: a tab loads its mode's list into
// it and stays pressed (not interactable) while that list is shown.
class HighscoresModeTabs final : public Behaviour {
public:
    Ref<Highscores> list;
    std::vector<HighscoresModeTab> tabs;

    static void Reflect(TypeBuilder<HighscoresModeTabs>& t);

    void Select(int index);
    // Loads the list of the tab chosen last (the first at the start).
    void LoadSelected();
    int Selected() const { return selected; }

protected:
    void Awake() override;

private:
    int selected = 0;
};

}  // namespace dh
