#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

class Player;
class PlayerMove;

// Mouse, keys and a pad beside the touch controls. The cursor aims, the left button fires
// (held for automatic weapons), A/D or the arrows walk, W/S or Up/Down turn the aim, Ctrl
// fires, Space kicks, R reloads, 1 and 2 or the wheel switch between main and backup
// weapon. On a pad the left stick or the d-pad walks, the right stick aims, RT fires, A
// kicks, X reloads and Y switches weapon (RB and LB are the mine control's, Start the
// pause's). Aimed by keys or a stick, the aim shows as a crosshair. Presses on the
// on-screen controls are left to them.
class DesktopControls final : public Behaviour {
public:
    Ref<Player> player;
    Ref<PlayerMove> mover;

    // Degrees a second the aim keys turn the aim.
    static constexpr float aimKeySpeed = 70.0f;
    // How far the right stick must lean to aim, and the left stick to walk.
    static constexpr float stickDeadZone = 0.35f;

    static void Reflect(TypeBuilder<DesktopControls>& t);

    // Aimed by keys or a stick since the mouse last moved: the crosshair is up.
    bool CrosshairShown() const { return crosshair; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Walk();
    void AimWithMouse(Player& target);
    void AimWithKeysAndStick(Player& target);
    void FireWithKeys(Player& target);
    void WorkButtons(Player& target);

    std::optional<Vector2> lastCursor;
    bool firing = false;
    bool keyFiring = false;
    bool crosshair = false;
    int walking = 0;  // -1 left, 1 right
};

}  // namespace dh
