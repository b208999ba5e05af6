#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dh {

// The application's typed key/value settings, kept in "settings.json" in the
// persistent data directory. Loaded on first use; written whole by Save() only.
// A getter whose key is absent or holds another type returns the default.
class SettingsStore {
public:
    static constexpr const char* FileName = "settings.json";

    bool HasSetting(const std::string& key);
    void RemoveSetting(const std::string& key);
    void RemoveAllSettings();
    std::vector<std::string> GetAllSettingNames();
    int Count();

    bool GetBool(const std::string& key, bool defaultValue = false);
    void SetBool(const std::string& key, bool value);
    int GetInt(const std::string& key, int defaultValue = 0);
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = {});
    void SetString(const std::string& key, const std::string& value);

    // False, with the reason logged, when the file cannot be written; the values stay.
    bool Save();
    // Reads the file again, dropping unsaved changes.
    void Load();

private:
    nlohmann::json& Values();
    std::string FilePath() const;

    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
};

}  // namespace dh
