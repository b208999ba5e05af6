#pragma once

#include <string>

namespace dh {

// Writes the last drawn frame to a PNG file; false (with the reason logged) when nothing
// has been drawn yet or the file cannot be written.
class ScreenCapture {
public:
    static bool CaptureScreenshot(const std::string& file);
};

}  // namespace dh
