#pragma once

#include "platform/core/Behaviour.h"

namespace KorvelGame {

// Markers that show a publisher button only where it applies: each sets its own object
// active or not once, when it first wakes.
class PlatformButtonMarker : public dh::Behaviour {
protected:
    void Awake() override;
    virtual bool Shown() const = 0;
};

// On the Android host.
class BtnAndroidActive : public PlatformButtonMarker {
protected:
    bool Shown() const override;
};

// On the Huawei mini-game platform.
class BtnHwMiniGameActive : public PlatformButtonMarker {
protected:
    bool Shown() const override;
};

// When the host allows its "more games" page.
class BtnMoreActive : public PlatformButtonMarker {
protected:
    bool Shown() const override;
};

// Anywhere but on a mini-game platform.
class NativePlatformBtn : public PlatformButtonMarker {
protected:
    bool Shown() const override;
};

}  // namespace KorvelGame
