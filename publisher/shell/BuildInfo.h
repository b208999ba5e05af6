#pragma once

#include <optional>
#include <string>

namespace KorvelGame {

// The build's own settings, read from the built-in build info text (JSON with these
// property names as keys). Addresses are deployment values and live only there.
struct BuildInfo {
    std::string FirstGameSceneName;
    int Age = 0;
    std::string DevCompany;
    std::string CopyrightOwner;
    std::string RegisterCode;
    float HealthTime = 0.0f;
    int HeartbeatCdTime = 0;
    bool TestMode = false;
    bool SimAd = false;
    bool UseRemoteServer = false;
    std::string SwUrl;
    std::string HeartbeatVerifyURL;
    bool IsBaseGame = false;
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl;
    std::string WindowsAppUrl;
    std::string MacOSAppUrl;
    std::string IOSAppUrl;
    std::string AndroidAppUrl;

    // Null with `error` set when the text is not a JSON object or a key has the wrong type.
    static std::optional<BuildInfo> Parse(const std::string& text, std::string& error);
};

}  // namespace KorvelGame
