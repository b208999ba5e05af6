/*
 * Owns the SDL window and its OpenGL context, and ties them to the running World. Open brings up
 * video, window, context and graphics device in that order, then registers an input source and a
 * draw hook; Close takes them down again and also serves an Open that failed late. Each frame the
 * input source turns SDL events into InputEvents, and the draw hook collects the renderers, draws
 * world and overlay, and swaps. Positions leave here in drawable pixels with y up, while SDL
 * counts from the top. The windowed size and place can be kept in a file between runs.
 */
#include "platform/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The GL driver's threads keep allocations until the process ends, and the driver is
// unloaded before the leak check could name them. A process that draws therefore runs
// without the leak check in sanitizer builds; memory errors are still caught.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowPlacement.h"

namespace dh {
namespace {

// The one display that finished opening, or null. Not owning: Close clears it.
Display* openDisplay = nullptr;

// Background when the scene has no camera.
constexpr Color noCameraBackground{0, 0, 0, 1};

}  // namespace

// What an open display holds. The window pointer decides whether the display counts as open, and
// the handles are null or 0 while unset, which lets Close skip whatever was not reached.
struct Display::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GraphicsDevice> device;
    World* world = nullptr;
    int drawHook = 0;
    int inputSource = 0;
    bool quit = false;
    bool headless = false;
    // Empty means that the placement is neither read nor written.
    std::string placementFile;
    // The window's own size and place, kept while fullscreen covers them.
    WindowPlacement windowed;
    SDL_Cursor* crosshair = nullptr;
    // SDL finger ids -> our pointer ids 1, 2, ...
    std::map<SDL_FingerID, int> fingers;
    // Kept between frames and cleared before each collection.
    DrawList list;

    void PollEvents(std::vector<InputEvent>& out);
    void RestorePlacement();
    void SavePlacement();
    void RememberWindowed();
    void SetIcon();
    bool TogglesFullscreen(const SDL_KeyboardEvent& key) const;
    Vector2 FromWindow(float x, float y) const;
    int FingerId(SDL_FingerID finger);
};

Display::Display() : state(std::make_unique<State>()) {}

Display::~Display() { Close(); }

Display* Display::Current() { return openDisplay; }

bool Display::IsOpen() const { return state->window != nullptr; }

// An open display returns true at once and ignores the arguments. On failure the window and the
// video subsystem are released again, so a later call can start afresh.
bool Display::Open(bool headless, int width, int height) {
    if (IsOpen()) return true;
    if (openDisplay) {
        Log::Error("Display: another display is already open");
        return false;
    }
    // Must come before video starts. The override priority beats a driver named in the
    // environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Display: no video device (") + SDL_GetError() + ")" +
                   (headless ? "" : "; run with --headless where there is no screen"));
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver that shows nothing is accepted for a visible window if the environment named it:
    // SDL_VIDEODRIVER=dummy passes, while SDL choosing dummy by itself is an error.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Without a screen SDL falls back to drivers that show nothing; a window must be seen.
    if (!headless && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        Log::Error("Display: there is no screen to open a window on (SDL chose the '" + driver +
                   "' video driver); run with --headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Not fatal: without PNG support the window still opens.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Warning(std::string("Display: PNG support: ") + IMG_GetError());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // OpenGL ES 2 first, as on phones; desktop GL 2.1 runs the same GLSL ES 100 shaders.
    struct Attempt {
        int profile, major, minor;
    };
    // The GL attributes are read when a window is created, so they are set before it, and a window
    // whose context failed is destroyed and made anew for the next profile.
    for (const Attempt a :
         {Attempt{SDL_GL_CONTEXT_PROFILE_ES, 2, 0}, Attempt{SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 2, 1}}) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // SDL needs sides of at least 1, so 0 or a negative size is raised.
        state->window = SDL_CreateWindow("Deadhall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 1),
                                         std::max(height, 1), flags);
        if (!state->window) break;
        state->context = SDL_GL_CreateContext(state->window);
        if (state->context) break;
        SDL_DestroyWindow(state->window);
        state->window = nullptr;
    }
    if (!state->window || !state->context) {
        Log::Error(std::string("Display: cannot create a window with an OpenGL context: ") + SDL_GetError());
        if (state->window) SDL_DestroyWindow(state->window);
        state->window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // A visible window waits for the screen's refresh on each swap; a headless one runs without
    // waiting.
    SDL_GL_SetSwapInterval(headless ? 0 : 1);
    state->headless = headless;
    if (!headless) {
        state->SetIcon();
        // Comes before the drawable size is read below, as it can resize the window or make it
        // fullscreen.
        state->RestorePlacement();
    }
    state->device = std::make_unique<GraphicsDevice>();
    if (!state->device->Init()) {
        // Close copes with the half-open state: no hook, input source or world is set yet.
        Close();
        return false;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(state->window, &w, &h);
    Screen::SetSize(w, h);
    // Set only once nothing further can fail, so Current() does not give a display that failed to
    // open.
    openDisplay = this;
    // Remembered so that Close can tell whether the hook's World is still the running one.
    state->world = &World::Current();
    Input::Install(*state->world);
    // The source and the hook below hold raw pointers to this display's state and to the display,
    // so Close has to remove them before either is destroyed.
    state->inputSource = Input::AddSource([s = state.get()](std::vector<InputEvent>& out) { s->PollEvents(out); });
    state->drawHook = state->world->AddPhaseHook(FramePhase::Draw, [this] { DrawFrame(); });
    return true;
}

// May be called again or on a display that never opened, since each part is checked and then
// reset. The order matters: the placement is read from the live window, and the device goes before
// its context.
void Display::Close() {
    if (state->window && !state->headless) state->SavePlacement();
    if (state->crosshair) {
        // The crosshair may be the active cursor, so the default takes over before it is freed.
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(state->crosshair);
        state->crosshair = nullptr;
    }
    // The stored pointer is compared before it is used, because the World may have ended or been
    // replaced since Open, and its hooks with it.
    if (state->world && World::Exists() && &World::Current() == state->world && state->drawHook)
        state->world->RemovePhaseHook(state->drawHook);
    state->drawHook = 0;
    state->world = nullptr;
    if (state->inputSource) Input::RemoveSource(state->inputSource);
    state->inputSource = 0;
    // GL objects can be deleted only while their context exists.
    state->device.reset();
    if (state->context) SDL_GL_DeleteContext(state->context);
    state->context = nullptr;
    if (state->window) {
        SDL_DestroyWindow(state->window);
        state->window = nullptr;
        // Balances the one SDL_InitSubSystem of Open, hence only when there was a window.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    // A second display that was refused also comes through here when destroyed, and must not clear
    // the first one's entry.
    if (openDisplay == this) openDisplay = nullptr;
}

// Has to be called before Open for a saved placement to be restored; called later, it affects only
// what Close saves.
void Display::KeepPlacementIn(std::string file) { state->placementFile = std::move(file); }

bool Display::IsFullscreen() const {
    // SDL's desktop fullscreen flag includes this bit, so both kinds of fullscreen are recognised.
    return state->window && (SDL_GetWindowFlags(state->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Display::SetFullscreen(bool fullscreen) {
    if (!state->window || state->headless || fullscreen == IsFullscreen()) return;
    // Must precede the switch; afterwards SDL would report the fullscreen size and position.
    if (fullscreen) state->RememberWindowed();
    if (SDL_SetWindowFullscreen(state->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Display: fullscreen: ") + SDL_GetError());
}

// Does nothing without an open, visible window. The cursor is created on first request and reused;
// if SDL cannot make it, the default stays.
void Display::UseCrosshairCursor(bool crosshair) {
    Display* d = openDisplay;
    if (!d || !d->state->window || d->state->headless) return;
    State& s = *d->state;
    if (crosshair && !s.crosshair) s.crosshair = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
    SDL_Cursor* wanted = crosshair && s.crosshair ? s.crosshair : SDL_GetDefaultCursor();
    // Skips the call when nothing changes, so asking repeatedly costs little.
    if (SDL_GetCursor() != wanted) SDL_SetCursor(wanted);
}

void Display::State::SetIcon() {
    const std::string file = Application::GeneratedAssetsPath() + "/textures/app_icon.png";
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        Log::Warning("Display: no window icon (" + file + ")");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
}

// Call only while the window is not fullscreen, or the windowed placement is overwritten with the
// screen's.
void Display::State::RememberWindowed() {
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.width, &windowed.height);
}

// A placement off every screen (a monitor since unplugged) opens centred instead.
void Display::State::RestorePlacement() {
    if (placementFile.empty()) return;
    const std::optional<WindowPlacement> p = WindowPlacement::Read(placementFile);
    if (!p) return;
    // The size is restored even when the saved place turns out to be off every screen.
    SDL_SetWindowSize(window, p->width, p->height);
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        // Tests a point 16 units inside the corner, so that some of the window is sure to show. A
        // window saved at (1920, 0) tests (1936, 16), which needs a display to the right of a 1920
        // wide one.
        const SDL_Point corner{p->x + 16, p->y + 16};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) {
            SDL_SetWindowPosition(window, p->x, p->y);
            break;
        }
    }
    // Reads back where the window really ended up, which may be the centred place, and does so
    // before fullscreen hides it.
    RememberWindowed();
    if (p->fullscreen && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Display: fullscreen: ") + SDL_GetError());
}

void Display::State::SavePlacement() {
    if (placementFile.empty()) return;
    const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    // While fullscreen, the placement remembered earlier is saved instead, so leaving fullscreen
    // in the next run has a window to return to.
    if (!fullscreen) RememberWindowed();
    WindowPlacement p = windowed;
    // Holds the written size within WindowPlacement's own limits, whatever the window was dragged
    // to.
    p.width = std::clamp(p.width, WindowPlacement::minSide, WindowPlacement::maxSide);
    p.height = std::clamp(p.height, WindowPlacement::minSide, WindowPlacement::maxSide);
    p.fullscreen = fullscreen;
    p.Write(placementFile);
}

// F11 or Alt+Enter, on either Enter key. Repeats are refused, so holding the keys does not flip
// the window back and forth.
bool Display::State::TogglesFullscreen(const SDL_KeyboardEvent& key) const {
    if (headless || key.repeat) return false;
    const SDL_Keycode k = key.keysym.sym;
    return k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

bool Display::ShouldQuit() const { return state->quit || Application::QuitRequested(); }

// Runs as the World's draw hook. The drawable size is read anew each frame, so a resize takes
// effect without handling its event. Without a camera only the plain background and the overlay
// are drawn.
void Display::DrawFrame() {
    if (!state->device) return;
    int windowW = 0, windowH = 0;
    SDL_GL_GetDrawableSize(state->window, &windowW, &windowH);
    Screen::SetSize(windowW, windowH);
    const Camera* camera = Camera::Main();
    state->device->BeginFrame(Screen::Width(), Screen::Height(), camera ? camera->backgroundColor : noCameraBackground);
    if (camera) {
        state->list.Clear();
        for (const Renderer* r : Renderer::All()) r->Collect(state->list);
        state->list.Sort();
        const Vector3 eye = camera->GetTransform().Position();
        const float halfH = camera->orthographicSize;
        const float halfW = halfH * camera->Aspect();
        // Scale x, scale y, then offsets, taking world positions to the -1..1 range. With size 5,
        // aspect 2 and the eye at (3, 1), this is {0.1, 0.2, -0.3, -0.2}: the world point (13, 6)
        // gives 1.3 - 0.3 = 1 and 1.2 - 0.2 = 1, the top right corner.
        const float view[4] = {1.0f / halfW, 1.0f / halfH, -eye.x / halfW, -eye.y / halfH};
        state->device->DrawWorld(state->list, view);
    }
    // Drawn after the world so that it lies on top. The queue is then emptied, so overlay items
    // must be submitted again for the next frame.
    state->device->DrawOverlay(Overlay::Sorted());
    Overlay::Clear();
    state->device->EndFrame(windowW, windowH);
    SDL_GL_SwapWindow(state->window);
}

// Copies the last drawn frame into a texture the caller owns; null, with an error logged, when
// there is no frame to read.
std::unique_ptr<Texture2D> Display::CaptureTexture() const {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (!state->device || !state->device->ReadFrame(w, h, rgba)) {
        Log::Error("Display: no frame has been drawn yet to capture");
        return nullptr;
    }
    auto frame = std::make_unique<Texture2D>();
    frame->SetRawData(w, h, std::move(rgba));
    frame->SetName("Screen");
    // The frame buffer keeps blended alpha; a screenshot is opaque.
    auto raw = frame->MutableRawData();
    // Alpha is the fourth byte of each pixel: indices 3, 7, 11 and so on.
    for (std::size_t i = 3; i < raw.size(); i += 4) raw[i] = 255;
    return frame;
}

bool Display::Capture(const std::string& file) const {
    const auto frame = CaptureTexture();
    return frame && frame->SavePng(file);
}

// Window units to drawable pixels, with y turned upwards. In an 800x600 window with a 1600x1200
// drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100). The two sizes differ on
// high-density screens.
Vector2 Display::State::FromWindow(float x, float y) const {
    int windowW = 1, windowH = 1, drawW = 1, drawH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    const float sx = static_cast<float>(drawW) / static_cast<float>(std::max(windowW, 1));
    const float sy = static_cast<float>(drawH) / static_cast<float>(std::max(windowH, 1));
    return {x * sx, static_cast<float>(drawH) - y * sy};
}

// Gives a new finger the lowest free id, starting at 1 because the mouse uses 0. With 1 and 3 in
// use the loop finds 1 taken, moves to 2 and breaks before the increment, so the result is 2.
int Display::State::FingerId(SDL_FingerID finger) {
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [f, used] : fingers) taken = taken || used == id;
        if (!taken) break;
    }
    fingers[finger] = id;
    return id;
}

namespace {

// The application's focus and background changes reach every object of the scene as the
// messages "OnApplicationFocus" and "OnApplicationPause".
void Broadcast(std::string_view message, bool value) {
    if (!World::Exists()) return;
    // Gathered first and sent afterwards, as a handler may create or destroy objects, which would
    // disturb the walk. The Ref is tested again before each message for the same reason.
    std::vector<Ref<GameObject>> objects;
    World::Current().ForEachObject([&](GameObject& o) { objects.emplace_back(&o); });
    for (const Ref<GameObject>& o : objects)
        if (o) o->SendMessage(message, value);
}

}  // namespace

// Empties SDL's queue, appending to `out` in arrival order. Window, focus and quit events are
// dealt with here and do not become input.
void Display::State::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    int drawW = 1, drawH = 1;
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Broadcast("OnApplicationFocus", e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        // The value is true on the way to the background and false on the return.
        case SDL_APP_DIDENTERFOREGROUND: Broadcast("OnApplicationPause", e.type == SDL_APP_WILLENTERBACKGROUND); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches. Those are dropped here and below, or
            // each touch would count twice, once as a finger and once as pointer 0.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::Press : InputEventKind::Release,
                           0,
                           FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                           {}});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Movement with the left button held is a drag, otherwise a hover.
            out.push_back({(e.motion.state & SDL_BUTTON_LMASK) ? InputEventKind::Drag : InputEventKind::Hover,
                           0,
                           FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                           {}});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped direction means the system reversed the wheel's sign; negating undoes
            // that, so 1 from a flipped wheel becomes -1.
            const float steps = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y
                                                                                               : e.wheel.y);
            out.push_back({InputEventKind::Wheel, 0, {0.0f, steps}, {}});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Touch positions come as fractions of the window with y down: (0.25, 0.1) on a
            // 1000x2000 drawable becomes (250, 1800).
            const Vector2 p{e.tfinger.x * static_cast<float>(drawW), (1.0f - e.tfinger.y) * static_cast<float>(drawH)};
            const int id = FingerId(e.tfinger.fingerId);
            const InputEventKind kind = e.type == SDL_FINGERDOWN ? InputEventKind::Press
                                        : e.type == SDL_FINGERUP ? InputEventKind::Release
                                                                 : InputEventKind::Drag;
            out.push_back({kind, id, p, {}});
            // Erased only after the release has gone out under its id, which is then free for the
            // next finger.
            if (kind == InputEventKind::Release) fingers.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key gives one Key and later one KeyUp, without repeats between.
            if (e.key.repeat) break;
            // The key that toggles fullscreen is still passed on to the game as input.
            if (e.type == SDL_KEYDOWN && TogglesFullscreen(e.key) && openDisplay) openDisplay->ToggleFullscreen();
            // A phone's back button is Escape to the game.
            out.push_back({e.type == SDL_KEYDOWN ? InputEventKind::Key : InputEventKind::KeyUp,
                           0,
                           {},
                           e.key.keysym.sym == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(e.key.keysym.sym)});
            break;
        default: break;
        }
    }
}

}  // namespace dh
