#include "publisher/forms/GamePause.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace KorvelGame {

namespace {

// How deep the publisher's pauses are nested and the time scale they keep.
struct PublisherPause {
    int depth = 0;
    float timeScale = 1.0f;
};

}  // namespace

int& GamePause::Depth() { return dh::WorldState<PublisherPause>().depth; }
float& GamePause::TimeScale() { return dh::WorldState<PublisherPause>().timeScale; }

void GamePause::Pause() {
    if (Depth()++ == 0) {
        TimeScale() = dh::Time::timeScale;
        dh::Time::timeScale = 0.0f;
    }
}

void GamePause::Resume() {
    if (Depth() == 0) return;
    if (--Depth() == 0) dh::Time::timeScale = TimeScale();
}

}  // namespace KorvelGame
