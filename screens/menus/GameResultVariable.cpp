/*
 * Looks up one named slot of GameResult's table at Start and writes it to a text; without such a
 * slot nothing happens, and show is not invoked.
 */
#include "screens/menus/GameResultVariable.h"

#include "platform/ui/Text.h"
#include "screens/menus/GameResult.h"

namespace dh {

void GameResultVariable::Reflect(TypeBuilder<GameResultVariable>& t) {
    t.Field("nameVariable", &GameResultVariable::nameVariable)
        .Field("title", &GameResultVariable::title)
        .Field("text", &GameResultVariable::text)
        .Field("reset", &GameResultVariable::reset)
        .Field("show", &GameResultVariable::show);
}

void GameResultVariable::Start() {
    ParameterOfResult* slot = GameResult::Find(nameVariable);
    if (!slot) return;
    if (text) slot->ShowIn(*text, title);
    show.Invoke();
    // Comes after show, so its listeners can still read the figure.
    if (reset) slot->Reset();
}

}  // namespace dh
