#include "publisher/forms/StartSkip.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace KorvelGame {

bool StartSkip::skippable = false;

bool StartSkip::Asked(float openedAt) {
    if (!skippable || dh::Time::unscaledTime - openedAt < minimumShown) return false;
    const auto& events = dh::Input::FrameEvents();
    return std::ranges::any_of(events, [](const dh::InputEvent& e) {
        return e.kind == dh::InputEventKind::Key || e.kind == dh::InputEventKind::Press;
    });
}

}  // namespace KorvelGame
