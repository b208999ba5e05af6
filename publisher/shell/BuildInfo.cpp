/*
 * Reads the build settings from JSON text into a BuildInfo. One key reader goes through the
 * properties and keeps any error, which is checked once at the end, so the caller gets either a
 * full result or none.
 */
#include "publisher/shell/BuildInfo.h"

#include <nlohmann/json.hpp>

#include "publisher/shell/JsonKeyReader.h"

namespace KorvelGame {

std::optional<BuildInfo> BuildInfo::Parse(const std::string& text, std::string& error) {
    // Malformed text gives a discarded value instead of an exception, so it is rejected by the
    // same test as an array or a plain number.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!data.is_object()) {
        error = "build info is not a JSON object";
        return std::nullopt;
    }
    BuildInfo info;
    // A new setting needs a member in BuildInfo and a Read here with its JSON key.
    JsonKeyReader keys(data);
    keys.Read("FirstGameSceneName", info.FirstGameSceneName);
    keys.Read("Age", info.Age);
    keys.Read("DevCompany", info.DevCompany);
    keys.Read("CopyrightOwner", info.CopyrightOwner);
    keys.Read("RegisterCode", info.RegisterCode);
    keys.Read("HealthTime", info.HealthTime);
    keys.Read("HeartbeatCdTime", info.HeartbeatCdTime);
    keys.Read("TestMode", info.TestMode);
    keys.Read("SimAd", info.SimAd);
    keys.Read("UseRemoteServer", info.UseRemoteServer);
    keys.Read("SwUrl", info.SwUrl);
    keys.Read("HeartbeatVerifyURL", info.HeartbeatVerifyURL);
    keys.Read("IsBaseGame", info.IsBaseGame);
    keys.Read("GameVersion", info.GameVersion);
    keys.Read("InternalGameVersion", info.InternalGameVersion);
    keys.Read("CheckVersionUrl", info.CheckVersionUrl);
    keys.Read("WindowsAppUrl", info.WindowsAppUrl);
    keys.Read("MacOSAppUrl", info.MacOSAppUrl);
    keys.Read("IOSAppUrl", info.IOSAppUrl);
    keys.Read("AndroidAppUrl", info.AndroidAppUrl);
    // This single check covers the reads above it, so later additions must stay before it.
    if (!keys.Ok()) {
        error = "build info: " + keys.Error();
        return std::nullopt;
    }
    return info;
}

}  // namespace KorvelGame
