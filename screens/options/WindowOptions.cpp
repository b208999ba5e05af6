/*
 * Connects a fullscreen toggle and a frame cap dropdown to the display, the pacer and the
 * preferences. Start loads the stored choice, attaches the listeners and applies the cap; later
 * picks are stored, saved and applied at once. LateUpdate works the other way and copies the
 * display's state into the toggle.
 */
#include "screens/options/WindowOptions.h"

#include "platform/core/FramePacer.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Display.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

namespace {
constexpr const char* frameCapKey = "frameCap";
}  // namespace

void WindowOptions::Reflect(TypeBuilder<WindowOptions>& t) {
    t.Field("fullscreen", &WindowOptions::fullscreen).Field("frameCap", &WindowOptions::frameCap);
}

void WindowOptions::Start() {
    const Ref<WindowOptions> self(this);
    if (Toggle* toggle = fullscreen.Get())
        toggle->onValueChanged.AddListener([](bool on) {
            if (Display* display = Display::Current()) display->SetFullscreen(on);
        });
    if (Dropdown* dropdown = frameCap.Get()) {
        // The stored number is the index of the choice, not the cap itself.
        dropdown->SetValueWithoutNotify(PlayerPrefsFile::GetInt(frameCapKey, dropdown->Value()));
        dropdown->onValueChanged.AddListener([self](int index) {
            // The listener holds a reference that it tests first, in case the dropdown outlives
            // this behaviour.
            if (!self) return;
            PlayerPrefsFile::SetInt(frameCapKey, index);
            PlayerPrefsFile::Save();
            self->ApplyCap();
        });
    }
    ApplyCap();
}

// F11 may have changed the window behind the toggle's back.
void WindowOptions::LateUpdate() {
    Toggle* toggle = fullscreen.Get();
    const Display* display = Display::Current();
    // Set without notifying, so the correction does not come back through the listener as another
    // SetFullscreen.
    if (toggle && display && toggle->IsOn() != display->IsFullscreen())
        toggle->SetIsOnWithoutNotify(display->IsFullscreen());
}

int WindowOptions::ChosenCap() const {
    const Dropdown* dropdown = frameCap.Get();
    return dropdown ? dropdown->ChosenNumber("Frame cap").value_or(FramePacer::defaultCap) : FramePacer::defaultCap;
}

void WindowOptions::ApplyCap() { FramePacer::SetCap(ChosenCap()); }

}  // namespace dh
