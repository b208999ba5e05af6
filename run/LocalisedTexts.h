#pragma once

#include <string>

namespace dh {

class Text;

// The texts that scene data gave a Russian and an English variant, kept so that a change
// of language turns them at once.
class LocalisedTexts {
public:
    // Shows the chosen variant on `text` and keeps it for later changes.
    static void Add(Text& text, const std::string& russian, const std::string& english);
    // Shows the chosen variant on every kept text that still exists.
    static void ShowAll();

    // The variant in `text` is swapped for the chosen one, so a figure a screen added
    // after a label stays; a text holding neither variant becomes the chosen one. An empty
    // English variant falls back to the Russian one; with no variant at all the text stays.
    static void Show(Text& text, const std::string& russian, const std::string& english, bool inEnglish);
};

}  // namespace dh
