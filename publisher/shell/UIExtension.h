#pragma once

#include <optional>

#include "platform/framework/UserData.h"
#include "publisher/shell/UIFormId.h"

namespace KorvelGame {

// Forms opened by id through the "UIForm" data table.
class UIExtension {
public:
    // The serial id; null when the table or the row is missing (reported) or when a
    // single-instance form of that asset is already open or loading.
    static std::optional<int> OpenUIForm(UIFormId id, dh::UserData userData = {});
    static bool HasUIForm(UIFormId id);
};

}  // namespace KorvelGame
