/*
 * Loads a host profile and answers questions about it. Load checks the name, reads the JSON file
 * and hands its root to FromJson, which fills a default profile through the fields listed in
 * Reflect. Failures come back as an empty optional with the reason in `error`.
 */
#include "platform/host/HostProfile.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/DataError.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/JsonFile.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

// The strings are the JSON keys. A new member must be added here too, or its key counts as unknown
// and the profile is rejected.
void HostProfile::Reflect(RecordFields<HostProfile>& f) {
    f.Field("appType", &HostProfile::appType)
        .Field("adSdkFirst", &HostProfile::adSdkFirst)
        .Field("ads", &HostProfile::ads)
        .Field("language", &HostProfile::language)
        .Field("allowQuit", &HostProfile::allowQuit)
        .Field("moreWonderfulAllowed", &HostProfile::moreWonderfulAllowed)
        .Field("timeEnable", &HostProfile::timeEnable)
        .Field("loginSuccess", &HostProfile::loginSuccess)
        .Field("rewardSuccess", &HostProfile::rewardSuccess)
        .Field("failingCalls", &HostProfile::failingCalls)
        .Field("delays", &HostProfile::delays);
}

std::optional<HostProfile> HostProfile::FromJson(const nlohmann::json& data, const std::string& file,
                                                 std::string& error) {
    // Starts from the member defaults, which is how missing keys keep them.
    HostProfile profile;
    try {
        LoadContext ctx(file);
        FieldTraits<HostProfile>::Read(data, profile, ctx);
    } catch (const DataError& e) {
        error = e.what();
        return std::nullopt;
    }
    return profile;
}

std::optional<HostProfile> HostProfile::Load(const std::string& name, std::string& error) {
    const std::filesystem::path path = std::filesystem::path(Application::AssetsPath()) / "host" / (name + ".json");
    // A leading slash would make the path join discard the assets folder, and ".." could climb out
    // of it. An inner slash is accepted, so "test/ads" names a file in a subfolder.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        error = "host profile name '" + name + "' is not a plain name";
        return std::nullopt;
    }
    const JsonFile file = JsonFile::Read(path.string());
    if (file.Missing()) {
        error = "host profile " + path.string() + " not found";
        return std::nullopt;
    }
    if (!file.Ok()) {
        error = file.Error();
        return std::nullopt;
    }
    return FromJson(file.Root(), path.string(), error);
}

float HostProfile::DelayOf(const std::string& method) const {
    auto found = delays.find(method);
    // No entry means no delay, and a negative one counts as none: -2 gives 0, so a message is
    // never due before it was posted.
    return found == delays.end() ? 0.0f : std::max(0.0f, found->second);
}

bool HostProfile::Fails(const std::string& method) const {
    return std::find(failingCalls.begin(), failingCalls.end(), method) != failingCalls.end();
}

}  // namespace dh
