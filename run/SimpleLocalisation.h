#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Text;

// Puts the chosen language's variant on the text of its object, unless the scene text
// already contains it, hands the text to LocalisedTexts for later changes of language, then
// removes itself.
class SimpleLocalisation : public Behaviour {
public:
    std::string russian;
    std::string eng;
    Ref<Text> uiText;

    static void Reflect(TypeBuilder<SimpleLocalisation>& t);

    // Scene texts show the language chosen in the options, Russian by default.
    static bool isRussia();
    // Online texts follow the device: Russian, Ukrainian and Belarusian pick the Russian
    // variant, every other language English.
    static bool IsSystemLanguageRussian();

protected:
    void OnEnable() override;
};

}  // namespace dh
