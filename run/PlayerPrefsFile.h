#pragma once

#include <string>
#include <string_view>

#include "platform/core/Vector.h"

namespace dh {

// The game's own key/value store: a fixed table of entries, loaded lazily from the
// scrambled file "cache.vp" in the persistent data directory and written whole by Save().
// Setters never save by themselves.
class PlayerPrefsFile {
public:
    static constexpr std::string_view fileName = "cache.vp";
    // Every UTF-16 code unit of a line is combined with this by exclusive-or. With its high
    // bit set, plain ASCII never scrambles into the delimiter or a line break.
    static constexpr char16_t scramble = 0xA7;

    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetVector2(const std::string& key, Vector2 vector);
    static void SetVector3(const std::string& key, Vector3 vector);

    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool HasKey(const std::string& key);

    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static Vector2 GetVector2(const std::string& key, Vector2 defaultValue = {});
    static Vector3 GetVector3(const std::string& key, Vector3 defaultValue = {});

    // Plain text of every entry in slot order, each followed by `lineBreak`.
    static std::string GetFullTextFile(std::string_view lineBreak);

    static void LoadFile();
    // Writes the table when it changed; true when the file was written. The new file
    // replaces the old one only once it is complete on disk.
    static bool Save();

    static std::string Crypt(std::string_view text);
    static std::string DeCrypt(std::string_view text);

    static std::string FilePath();
    // Back to the state of a fresh process (empty table, nothing loaded).
    static void Reset();

    static bool isLoaded;
};

}  // namespace dh
