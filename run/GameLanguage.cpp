/*
 * Keeps the language as a number in the save table.
 */
#include "run/GameLanguage.h"

#include "run/LocalisedTexts.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

bool GameLanguage::IsEnglish() { return PlayerPrefsFile::GetInt(key, russian) == english; }

void GameLanguage::Set(int language) {
    PlayerPrefsFile::SetInt(key, language == english ? english : russian);
    // Comes after SetInt, because ShowAll reads the language back from the table.
    LocalisedTexts::ShowAll();
}

}  // namespace dh
