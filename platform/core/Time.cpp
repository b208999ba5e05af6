/*
 * Holds the clock's shared values; Reset repeats the initial values given here, so a changed
 * default has to be changed in both places.
 */
#include "platform/core/Time.h"

namespace dh {

float Time::time = 0.0f;
float Time::unscaledTime = 0.0f;
float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::timeScale = 1.0f;
int Time::frameCount = 0;
float Time::timeSinceLevelLoad = 0.0f;

void Time::Reset() {
    time = unscaledTime = deltaTime = unscaledDeltaTime = timeSinceLevelLoad = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    frameCount = 0;
}

}  // namespace dh
