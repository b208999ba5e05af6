/*
 * Forwards a capture request to the open display, which does the writing; without a display it
 * logs and returns false.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/Log.h"
#include "platform/render/Display.h"

namespace dh {

bool ScreenCapture::CaptureScreenshot(const std::string& file) {
    const Display* display = Display::Current();
    if (!display) {
        Log::Error("ScreenCapture: no display is open to capture into '" + file + "'");
        return false;
    }
    return display->Capture(file);
}

}  // namespace dh
