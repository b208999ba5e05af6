#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Graphic;
class Text;

// One row of a best list: position, name and score texts and a mark for the player's row.
class ElementHighscores : public Behaviour {
public:
    Ref<Text> position;
    Ref<Text> playerName;
    Ref<Text> scores;
    Ref<Graphic> mark;

    static void Reflect(TypeBuilder<ElementHighscores>& t);

    void Clear();
    // Its position text is empty.
    bool IsClear() const;
    void Selected(bool value);
    void SetFields(const std::string& positionText, const std::string& name, const std::string& scoresText,
                   bool styleSelected);
    void SetFields(int positionNumber, const std::string& name, int scoresNumber, bool styleSelected);
};

}  // namespace dh
