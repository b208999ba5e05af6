/*
 * Answers whether a start screen may be skipped, from a per-world permission that begins as false
 * and the input events of the current frame.
 */
#include "publisher/forms/StartSkip.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace KorvelGame {

namespace {

// Whether the start screens may be skipped in this world.
struct StartSkipping {
    bool skippable = false;
};

}  // namespace

void StartSkip::Allow(bool allowed) { dh::WorldState<StartSkipping>().skippable = allowed; }
bool StartSkip::Allowed() { return dh::WorldState<StartSkipping>().skippable; }

bool StartSkip::Asked(float openedAt) {
    // A screen opened at 10.0 ignores input at 10.9 and accepts it from 11.0; earlier input is not
    // remembered.
    if (!Allowed() || dh::Time::unscaledTime - openedAt < minimumShown) return false;
    const auto& events = dh::Input::FrameEvents();
    return std::ranges::any_of(events, [](const dh::InputEvent& e) {
        return e.kind == dh::InputEventKind::Key || e.kind == dh::InputEventKind::Press;
    });
}

}  // namespace KorvelGame
