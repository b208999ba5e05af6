#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class IScreenSwitcher;
class Image;
class StoreWeapons;
class Text;

// The start screen's repair shop: shows the run's barricade health and sells a fixed number
// of points of it for the store's money.
class RepairBarricade final : public Behaviour {
public:
    static constexpr float signalPeriod = 0.15f;

    std::string gameMode;
    Ref<Button> buttonShow;
    Ref<Button> buttonClose;
    Ref<Button> addHelath;
    Ref<Text> healthBarricade;
    Ref<Image> healthIndicator;
    Color colorMin = Color::Red();
    Color colorMax{0.0f, 1.0f, 0.0f, 1.0f};
    Ref<Text> money;
    int cost = 0;
    int sizeRecoveryHelath = 0;
    Ref<StoreWeapons> storeWeapon;

    static void Reflect(TypeBuilder<RepairBarricade>& t);

    void Show();
    void Close();
    void RepairAddHealth();
    void UpdateIndicator();
    void SignalHealthIndicator(int numSignal);
    // The timed step of SignalHealthIndicator.
    void NextSignal();
    int SignalsLeft() const { return signalsLeft; }

protected:
    void Awake() override;

private:
    IScreenSwitcher* switcher = nullptr;
    int signalsLeft = 0;
};

}  // namespace dh
