/*
 * Keeps preferences as one JSON object in memory, read from the data folder on first access.
 * Setters and DeleteKey change just that object; nothing reaches the disk until Save.
 */
#include "online/PlayerPrefs.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/DataFolder.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

nlohmann::json values = nlohmann::json::object();
bool loaded = false;

std::filesystem::path FilePath() {
    return std::filesystem::path(Application::PersistentDataPath()) / PlayerPrefs::FileName;
}

nlohmann::json& Values() {
    if (loaded) return values;
    // Set before the read, so a missing or unusable file is tried once and the empty object then
    // serves all later calls.
    loaded = true;
    values = nlohmann::json::object();
    const JsonFile file = JsonFile::Read(FilePath().string());
    if (file.Missing()) return values;
    if (file.Root().is_object()) values = file.Root();
    else Log::Warning("Preferences file " + FilePath().string() + " is not a JSON object; starting empty");
    return values;
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { Values().erase(key); }

// A value of another type counts as absent: a stored "5" or 2.5 gives defaultValue.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const auto found = Values().find(key);
    return found != Values().end() && found->is_number_integer() ? found->get<int>() : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Values()[key] = value; }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto found = Values().find(key);
    return found != Values().end() && found->is_string() ? found->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }

// Writes a temporary file beside the real one and renames it over that, so a failed write leaves
// the previous preferences intact.
bool PlayerPrefs::Save() {
    const std::filesystem::path file = FilePath();
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Bytes that aren't valid UTF-8 are replaced; with the default handler dump would throw.
        out << Values().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!out.flush()) {
            Log::Error("Preferences not saved: cannot write " + temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Error("Preferences not saved: " + error.message());
        return false;
    }
    DataFolder::Saved();
    return true;
}

void PlayerPrefs::Reset() {
    values = nlohmann::json::object();
    loaded = false;
}

}  // namespace dh
