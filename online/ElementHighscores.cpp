/*
 * Fills, clears and marks one row of a best list. Both SetFields forms and Clear end in the text
 * version, which skips parts that are not assigned.
 */
#include "online/ElementHighscores.h"

#include "platform/core/TypeBuilder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace dh {

// The player's name is registered as "name", unlike its member, so data must use that key.
void ElementHighscores::Reflect(TypeBuilder<ElementHighscores>& t) {
    t.Field("position", &ElementHighscores::position)
        .Field("name", &ElementHighscores::playerName)
        .Field("scores", &ElementHighscores::scores)
        .Field("mark", &ElementHighscores::mark)
        .Method("Clear", &ElementHighscores::Clear)
        .Method("Selected", &ElementHighscores::Selected);
}

void ElementHighscores::Clear() { SetFields("", "", "", false); }

// A row without a position text counts as clear, whatever its other texts hold.
bool ElementHighscores::IsClear() const { return !position || position->text.empty(); }

void ElementHighscores::Selected(bool value) {
    if (mark) mark->SetEnabled(value);
}

void ElementHighscores::SetFields(const std::string& positionText, const std::string& name,
                                  const std::string& scoresText, bool styleSelected) {
    if (position) position->text = positionText;
    if (playerName) playerName->text = playerName->Fit(name);
    if (scores) scores->text = scoresText;
    Selected(styleSelected);
}

// Turns 3 and 1500 into "3." and "1500"; the dot means a numbered row with a position text is not
// clear.
void ElementHighscores::SetFields(int positionNumber, const std::string& name, int scoresNumber, bool styleSelected) {
    SetFields(std::to_string(positionNumber) + ".", name, std::to_string(scoresNumber), styleSelected);
}

}  // namespace dh
