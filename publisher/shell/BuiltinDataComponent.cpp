/*
 * Parses the launcher's built-in texts into records that the rest of the shell reads through
 * pointers. Each Init method must run before its getter returns anything. The dictionary is
 * different: its text is handed out unparsed.
 */
#include "publisher/shell/BuiltinDataComponent.h"

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace KorvelGame {

namespace {

// The record parsed from the asset's text, or null (reported when the text is bad).
template <class Record>
std::optional<Record> ParseAsset(const TextAsset* asset, const char* what) {
    // A missing or empty asset is not an error, so nothing is logged.
    if (!asset || asset->Text().empty()) return std::nullopt;
    std::string error;
    std::optional<Record> record = Record::Parse(asset->Text(), error);
    if (!record) dh::Log::Error(std::string(what) + " cannot be read: " + error);
    return record;
}

}  // namespace

void BuiltinDataComponent::Reflect(dh::TypeBuilder<BuiltinDataComponent>& t) {
    // These names tie the asset references to their members.
    t.Field("m_BuildInfoTextAsset", &BuiltinDataComponent::m_BuildInfoTextAsset)
        .Field("m_DefaultDictionaryTextAsset", &BuiltinDataComponent::m_DefaultDictionaryTextAsset)
        .Field("m_MiniGameInfoTextAsset", &BuiltinDataComponent::m_MiniGameInfoTextAsset);
}

void BuiltinDataComponent::InitBuildInfo() {
    // The record is replaced only on success, so a failed second call keeps the one already read.
    if (auto parsed = ParseAsset<BuildInfo>(m_BuildInfoTextAsset.Get(), "Build info")) buildInfo = std::move(parsed);
}

void BuiltinDataComponent::InitMiniGameInfo() {
    if (auto parsed = ParseAsset<MiniGameInfo>(m_MiniGameInfoTextAsset.Get(), "Mini-game info"))
        miniGameInfo = std::move(parsed);
}

std::string BuiltinDataComponent::DefaultDictionaryText() const {
    const TextAsset* asset = m_DefaultDictionaryTextAsset.Get();
    return asset ? asset->Text() : std::string();
}

}  // namespace KorvelGame
