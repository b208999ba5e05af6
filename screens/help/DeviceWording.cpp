/*
 * Puts one of six wordings, picked by input device and language, into the Text on the same object:
 * once on enabling, then from the late update whenever device or language differs from what was
 * last written.
 */
#include "screens/help/DeviceWording.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "run/SimpleLocalisation.h"

namespace dh {

void DeviceWording::Reflect(TypeBuilder<DeviceWording>& t) {
    t.Field("touch", &DeviceWording::touch)
        .Field("touchEng", &DeviceWording::touchEng)
        .Field("desktop", &DeviceWording::desktop)
        .Field("desktopEng", &DeviceWording::desktopEng)
        .Field("pad", &DeviceWording::pad)
        .Field("padEng", &DeviceWording::padEng);
}

const std::string& DeviceWording::WordingFor(InputDevice device) const {
    const bool russian = SimpleLocalisation::isRussia();
    const std::string& fallback = russian ? touch : touchEng;
    const std::string& chosen = device == InputDevice::Pad       ? (russian ? pad : padEng)
                                : device == InputDevice::Desktop ? (russian ? desktop : desktopEng)
                                                                 : fallback;
    // An empty wording falls back within the same language: an English pad player with `padEng`
    // empty reads `touchEng`, not `pad`.
    return chosen.empty() ? fallback : chosen;
}

void DeviceWording::OnEnable() {
    uiText = GetComponent<Text>();
    Show();
}

void DeviceWording::LateUpdate() {
    if (!shownOnce || Input::Device() != shown || SimpleLocalisation::isRussia() != shownRussian) Show();
}

void DeviceWording::Show() {
    Text* text = uiText.Get();
    // Leaving before `shownOnce` is set makes LateUpdate call again on each frame, but the Text is
    // looked up anew only in OnEnable.
    if (!text) return;
    shown = Input::Device();
    shownRussian = SimpleLocalisation::isRussia();
    shownOnce = true;
    text->text = WordingFor(shown);
}

}  // namespace dh
