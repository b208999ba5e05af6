#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/framework/Language.h"

namespace dh {

// The localisation service: the language the texts are shown in and the dictionary of
// keyed texts for it.
class LocalizationManager {
public:
    // Starts as the system language.
    Language GetLanguage() const;
    void SetLanguage(Language value) { language = value; }
    // The device's language as the service names it (Unspecified when unknown).
    static Language SystemLanguage();

    // A dictionary is a JSON object of key -> text. False, with the reason logged, for
    // anything else; the dictionary keeps what it had.
    bool ParseDictionary(std::string_view text);
    bool HasRawString(const std::string& key) const { return dictionary.count(key) > 0; }
    // The key itself when the dictionary lacks it, so a missing text shows as its key.
    std::string GetString(const std::string& key) const;

private:
    Language language = Language::Unspecified;
    std::map<std::string, std::string> dictionary;
};

}  // namespace dh
