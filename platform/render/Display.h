#pragma once

#include <memory>
#include <string>

namespace dh {

class GraphicsDevice;
class Texture2D;

// The window (or the offscreen surface when headless), its GL context, and the frame
// hooks that draw the world and poll input. One display is open at a time.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Opens the window and installs the Input and Draw hooks on World::Current().
    // False, with the reason logged, when no window or GL context can be made.
    bool Open(bool headless, int width = 1280, int height = 720);
    void Close();
    bool IsOpen() const;
    // The window was closed (or the application asked to quit).
    bool ShouldQuit() const;

    // Draws the current world now (the Draw hook does this every frame).
    void DrawFrame();
    // The last drawn frame to PNG.
    bool Capture(const std::string& file) const;
    // The last drawn frame as an opaque texture; null (logged) before the first frame.
    std::unique_ptr<Texture2D> CaptureTexture() const;

    // The window's size, place and fullscreen are read from `file` when it opens and
    // written there when it closes (a window only; set before Open).
    void KeepPlacementIn(std::string file);
    // Fullscreen on the desktop's resolution, or back to the window; F11 and Alt+Enter
    // toggle it too.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    // The crosshair cursor over a fight instead of the system's arrow; nothing without a
    // window or while headless.
    static void UseCrosshairCursor(bool crosshair);

    static Display* Current();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace dh
