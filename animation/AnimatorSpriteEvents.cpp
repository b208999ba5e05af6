/*
 * Shows the frame through the base animator first, then looks up its sprite among the bound
 * events, so a callback finds the playback record already updated.
 */
#include "animation/AnimatorSpriteEvents.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimatorSpriteEvents::Reflect(TypeBuilder<AnimatorSpriteEvents>& t) {
    t.Field("events", &AnimatorSpriteEvents::events);
}

void AnimatorSpriteEvents::SetFrame(int frame) {
    AnimatorSprite::SetFrame(frame);
    if (frame < 0 || frame >= TotalFrames()) return;
    const Sprite* shown = currentAnimation.frames[frame].Get();
    const auto event = std::find_if(events.begin(), events.end(),
                                    [&](const EventFrame& e) { return e.frame.Get() == shown; });
    // When several entries name the same sprite, the first one alone fires.
    if (event != events.end()) event->show.Invoke();
}

}  // namespace dh
