/*
 * Keeps text components with both their variants in the world state and rewrites their strings
 * when the language changes. Add shows a text and then keeps it; ShowAll forgets destroyed ones
 * and passes the rest through the same Show.
 */
#include "run/LocalisedTexts.h"

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "run/GameLanguage.h"

namespace dh {

namespace {
struct Kept {
    Ref<Text> text;
    std::string russian;
    std::string english;
};

// The texts on screen that turn when the language changes.
struct KeptTexts {
    std::vector<Kept> texts;
};

bool Replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return false;
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}
}  // namespace

void LocalisedTexts::Show(Text& text, const std::string& russian, const std::string& english, bool inEnglish) {
    const std::string& wanted = inEnglish && !english.empty() ? english : russian;
    const std::string& other = &wanted == &russian ? english : russian;
    // A text that already holds the wanted variant is left alone, so showing it twice changes
    // nothing.
    if (wanted.empty() || text.text.find(wanted) != std::string::npos) return;
    // With "Счёт" and "Score", "Счёт 12" becomes "Score 12"; the whole text is replaced only when
    // the other variant is not found.
    if (wanted == other || !Replace(text.text, other, wanted)) text.text = wanted;
}

void LocalisedTexts::Add(Text& text, const std::string& russian, const std::string& english) {
    Show(text, russian, english, GameLanguage::IsEnglish());
    std::vector<Kept>& kept = WorldState<KeptTexts>().texts;
    // Also drops an earlier entry of this text, so only its latest variants are kept.
    std::erase_if(kept, [&text](const Kept& k) { return !k.text || k.text.Get() == &text; });
    kept.push_back({Ref<Text>(&text), russian, english});
}

void LocalisedTexts::ShowAll() {
    std::vector<Kept>& kept = WorldState<KeptTexts>().texts;
    std::erase_if(kept, [](const Kept& k) { return !k.text; });
    const bool inEnglish = GameLanguage::IsEnglish();
    for (Kept& k : kept) Show(*k.text, k.russian, k.english, inEnglish);
}

}  // namespace dh
