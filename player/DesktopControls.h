#pragma once

#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

class Player;
class PlayerMove;

// Mouse and keyboard beside the touch controls: the cursor aims, the left button fires
// (held for automatic weapons), A/D or the arrows walk, Space kicks, R reloads, 1 and 2 or
// the wheel switch between main and backup weapon. Presses on the on-screen controls are
// left to them.
class DesktopControls final : public Behaviour {
public:
    Ref<Player> player;
    Ref<PlayerMove> mover;

    static void Reflect(TypeBuilder<DesktopControls>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Walk();
    void Aim(Player& target);

    std::optional<Vector2> lastCursor;
    bool firing = false;
    int walking = 0;  // -1 left, 1 right
};

}  // namespace dh
