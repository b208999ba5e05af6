#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/input/Input.h"

namespace dh {

class Text;

// A help text that names the controls of the device in use: the touch wording on a touch
// screen, the keys and mouse on a desktop, the pad's buttons once a pad is played. Each has
// a Russian and an English variant, shown as the scene texts' language is; it follows the
// device as the player changes hands, and the language as it changes.
class DeviceWording final : public Behaviour {
public:
    std::string touch;
    std::string touchEng;
    std::string desktop;
    std::string desktopEng;
    std::string pad;
    std::string padEng;

    static void Reflect(TypeBuilder<DeviceWording>& t);

    // The variant for `device` in the scene texts' language; the touch wording where one is missing.
    const std::string& WordingFor(InputDevice device) const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show();

    Ref<Text> uiText;
    InputDevice shown = InputDevice::Touch;
    bool shownRussian = true;
    bool shownOnce = false;
};

}  // namespace dh
