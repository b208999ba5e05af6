#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// How a simulated host behaves: its answers, which calls fail and how long it takes
// before it reports back. Read from assets/host/NAME.json; missing keys keep these
// defaults (an ordinary host without advertisements that logs in at once).
struct HostProfile {
    int appType = 0;          // GetAppType: 0 ordinary, 1 switches on, 2 overseas
    bool adSdkFirst = false;  // InitAdSdkAtFirst
    bool ads = false;         // shows advertisements (splash, rewarded, banner)
    int language = 14;        // GetAppLanguage, a language code (14 English)
    int allowQuit = 0;        // AllowVexelQuit: 0 lets the game quit by itself
    bool moreWonderfulAllowed = false;
    bool timeEnable = false;
    bool loginSuccess = true;
    bool rewardSuccess = true;              // how a shown rewarded video ends
    std::vector<std::string> failingCalls;  // methods that raise an error on the host
    std::map<std::string, float> delays;    // seconds before a method's message is sent

    static void Reflect(RecordFields<HostProfile>& f);

    // Null with `error` set when the data is not a profile (unknown keys included).
    static std::optional<HostProfile> FromJson(const nlohmann::json& data, const std::string& file, std::string& error);
    // assets/host/NAME.json.
    static std::optional<HostProfile> Load(const std::string& name, std::string& error);

    float DelayOf(const std::string& method) const;
    bool Fails(const std::string& method) const;
};

}  // namespace dh
