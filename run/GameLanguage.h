#pragma once

#include <string>

namespace dh {

// The language of the game's own texts: Russian unless the player picked English on the
// options screen. The choice lives in the save, so it holds from the next start on.
class GameLanguage {
public:
    static constexpr const char* key = "language";
    static constexpr int russian = 0;
    static constexpr int english = 1;

    static bool IsEnglish();
    // Stores the choice (the caller saves) and turns every localised text on screen.
    static void Set(int language);
    static const char* Pick(const char* russianText, const char* englishText) {
        return IsEnglish() ? englishText : russianText;
    }
};

}  // namespace dh
