/*
 * Hands a scene text and its two language variants to LocalisedTexts and then removes itself; it
 * also answers which language scene texts and online texts use.
 */
#include "run/SimpleLocalisation.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "run/GameLanguage.h"
#include "run/LocalisedTexts.h"

namespace dh {

void SimpleLocalisation::Reflect(TypeBuilder<SimpleLocalisation>& t) {
    t.Field("russian", &SimpleLocalisation::russian).Field("eng", &SimpleLocalisation::eng);
}

bool SimpleLocalisation::isRussia() { return !GameLanguage::IsEnglish(); }

bool SimpleLocalisation::IsSystemLanguageRussian() {
    const std::string& language = Application::SystemLanguage();
    return language == "Russian" || language == "Ukrainian" || language == "Belarusian";
}

void SimpleLocalisation::OnEnable() {
    // Removal is requested below, so an enabling that comes while it is pending must not register
    // the text a second time.
    if (IsDestroying()) return;
    uiText = GetComponent<Text>();
    if (Text* text = uiText.Get()) LocalisedTexts::Add(*text, russian, eng);
    Destroy(this);
}

}  // namespace dh
