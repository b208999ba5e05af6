#pragma once

#include <cstdint>

namespace KorvelGame {

// Rows of the "UIForm" data table.
enum class UIFormId : std::uint8_t {
    Undefined = 0,
    DialogForm = 1,
    SplashForm = 100,
    PrivacyForm = 101,
    HealthForm = 102,
    NetworkTipsForm = 103,
};

}  // namespace KorvelGame
