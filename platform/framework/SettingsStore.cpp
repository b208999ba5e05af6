/*
 * Keeps the settings as one JSON object in memory and moves it to and from a file in the
 * persistent data directory. Getters, setters and Save reach that object through Values(), which
 * loads the file on first use, so callers need no explicit Load. Setters and removals change
 * memory only; Save then writes the whole object.
 */
#include "platform/framework/SettingsStore.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/DataFolder.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace dh {

std::string SettingsStore::FilePath() const {
    return (std::filesystem::path(Application::PersistentDataPath()) / FileName).string();
}

void SettingsStore::Load() {
    // Set before the early returns, so a missing or rejected file counts as loaded and later
    // accesses don't read it again over unsaved values.
    loaded = true;
    values = nlohmann::json::object();
    const std::string path = FilePath();
    const JsonFile file = JsonFile::Read(path);
    if (file.Missing()) return;
    if (file.Root().is_object()) {
        values = file.Root();
        return;
    }
    // Keep the unreadable file for inspection rather than overwrite it on the next save.
    std::error_code ignored;
    std::filesystem::rename(path, path + ".broken", ignored);
    Log::Warning("Settings file " + path + " is not a JSON object; starting with defaults (kept as " + FileName +
                 ".broken)");
}

nlohmann::json& SettingsStore::Values() {
    if (!loaded) Load();
    return values;
}

// Writes a temporary file first and renames it over the real one, so a failed write leaves the
// previous settings in place.
bool SettingsStore::Save() {
    const std::string path = FilePath();
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Values().dump(2);
        // Flushing pushes buffered text out, so a failed open and a failed write both show up
        // here. The enclosing block then closes the stream before the rename.
        if (!out.flush()) {
            Log::Error("Settings cannot be written to " + temporary);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("Settings cannot be saved to " + path + ": " + error.message());
        return false;
    }
    // On the web a save reaches IndexedDB only through this sync, so it follows the rename.
    DataFolder::Saved();
    return true;
}

bool SettingsStore::HasSetting(const std::string& key) { return Values().contains(key); }
void SettingsStore::RemoveSetting(const std::string& key) { Values().erase(key); }
void SettingsStore::RemoveAllSettings() { Values() = nlohmann::json::object(); }
int SettingsStore::Count() { return static_cast<int>(Values().size()); }

std::vector<std::string> SettingsStore::GetAllSettingNames() {
    std::vector<std::string> names;
    for (const auto& [key, value] : Values().items()) names.push_back(key);
    return names;
}

bool SettingsStore::GetBool(const std::string& key, bool defaultValue) {
    auto found = Values().find(key);
    return found != Values().end() && found->is_boolean() ? found->get<bool>() : defaultValue;
}

// Accepts only numbers stored as integers: after SetFloat(key, 3.0f), GetInt(key, 7) returns 7.
int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    auto found = Values().find(key);
    return found != Values().end() && found->is_number_integer() ? found->get<int>() : defaultValue;
}

// Any JSON number will do, so a value stored by SetInt as 3 reads back as 3.0f.
float SettingsStore::GetFloat(const std::string& key, float defaultValue) {
    auto found = Values().find(key);
    return found != Values().end() && found->is_number() ? found->get<float>() : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    auto found = Values().find(key);
    return found != Values().end() && found->is_string() ? found->get<std::string>() : defaultValue;
}

// Adds the key or replaces its value, whatever type it held before.
void SettingsStore::SetBool(const std::string& key, bool value) { Values()[key] = value; }
void SettingsStore::SetInt(const std::string& key, int value) { Values()[key] = value; }
void SettingsStore::SetFloat(const std::string& key, float value) { Values()[key] = value; }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }

}  // namespace dh
