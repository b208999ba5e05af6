/*
 * Counts nested pauses, saving the time scale at the first and restoring it at the last.
 */
#include "publisher/forms/GamePause.h"

#include "platform/core/Time.h"

namespace KorvelGame {

int GamePause::depth = 0;
float GamePause::timeScale = 1.0f;

void GamePause::Pause() {
    if (depth++ == 0) {
        timeScale = dh::Time::timeScale;
        dh::Time::timeScale = 0.0f;
    }
}

void GamePause::Resume() {
    // A surplus resume must not drive the count negative.
    if (depth == 0) return;
    if (--depth == 0) dh::Time::timeScale = timeScale;
}

void GamePause::Reset() {
    depth = 0;
    timeScale = 1.0f;
}

}  // namespace KorvelGame
