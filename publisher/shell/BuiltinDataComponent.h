#pragma once

#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/MiniGameInfo.h"
#include "publisher/shell/TextAsset.h"

namespace KorvelGame {

// Holds the built-in text assets of the launcher scene and the records parsed from them.
class BuiltinDataComponent : public dh::Behaviour {
public:
    dh::Ref<TextAsset> m_BuildInfoTextAsset;
    dh::Ref<TextAsset> m_DefaultDictionaryTextAsset;
    dh::Ref<TextAsset> m_MiniGameInfoTextAsset;

    static void Reflect(dh::TypeBuilder<BuiltinDataComponent>& t);

    // Each is skipped when its asset is missing or empty; unreadable text is reported
    // and leaves the record unset.
    void InitBuildInfo();
    void InitMiniGameInfo();

    // Null while unset.
    BuildInfo* GetBuildInfo() { return buildInfo ? &*buildInfo : nullptr; }
    const MiniGameInfo* GetMiniGameInfo() const { return miniGameInfo ? &*miniGameInfo : nullptr; }
    // Empty when the asset is missing.
    std::string DefaultDictionaryText() const;

private:
    std::optional<BuildInfo> buildInfo;
    std::optional<MiniGameInfo> miniGameInfo;
};

}  // namespace KorvelGame
