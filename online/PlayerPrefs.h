#pragma once

#include <string>

namespace dh {

// The engine's own key/value preferences, kept apart from the game's save store in
// "prefs.json" in the persistent data directory. Loaded on first use; written whole by
// Save() only. A getter whose key is absent or holds another type returns the default.
class PlayerPrefs {
public:
    static constexpr const char* FileName = "prefs.json";

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);

    // False, with the reason logged, when the file cannot be written; the values stay.
    static bool Save();
    // Forgets the values in memory; the next use reads the file again.
    static void Reset();
};

}  // namespace dh
