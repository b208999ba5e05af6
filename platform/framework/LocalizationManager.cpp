/*
 * Keeps one dictionary of texts and a language choice that falls back to the device's language
 * while it is Unspecified. ParseDictionary fills the dictionary that GetString reads; changing the
 * language does not touch it.
 */
#include "platform/framework/LocalizationManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace dh {

Language LocalizationManager::SystemLanguage() {
    const std::string& name = Application::SystemLanguage();
    // "Chinese" is not a name in the Language list, so it is mapped by hand before the name
    // lookup.
    if (name == "Chinese") return Language::ChineseSimplified;
    return LanguageFromName(name).value_or(Language::Unspecified);
}

Language LocalizationManager::GetLanguage() const {
    return language == Language::Unspecified ? SystemLanguage() : language;
}

bool LocalizationManager::ParseDictionary(std::string_view text) {
    JsonFile parsed = JsonFile::Parse("the dictionary", text);
    const nlohmann::json* data = parsed.Object();
    if (!data) {
        Log::Warning("Localization: the dictionary is not a JSON object of texts");
        return false;
    }
    // Texts merge into the dictionary: a repeated key is overwritten, other keys stay, and
    // non-string values are skipped.
    for (const auto& [key, value] : data->items())
        if (value.is_string()) dictionary[key] = value.get<std::string>();
    return true;
}

std::string LocalizationManager::GetString(const std::string& key) const {
    const auto it = dictionary.find(key);
    return it != dictionary.end() ? it->second : key;
}

}  // namespace dh
