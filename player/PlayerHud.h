#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Player;
class Text;
class WeaponHands;

// What the player must read in a fight besides his health bar: the rounds in the magazine
// and the reserve, a reload under way, and, for the first seconds of a room, that he came in
// with the health he left the last room with.
class PlayerHud : public Behaviour {
public:
    Ref<Player> player;
    Ref<Text> ammo;
    Ref<Text> carriedHealth;  // on an object of its own, hidden when the notice ends
    float noticeSeconds = 4.0f;

    static void Reflect(TypeBuilder<PlayerHud>& t);

    // The ammo line for `weapon`; empty for a weapon without rounds.
    static std::string AmmoLine(const WeaponHands& weapon);
    static std::string CarriedLine(int health, int full);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float noticeLeft = 0.0f;
    bool roomStarted = false;

    void StartNotice(const Player& onStage);
};

}  // namespace dh
