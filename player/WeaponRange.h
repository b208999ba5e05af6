#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class GameObject;
class Image;
class Player;

// The shooting range: the number keys 1 to 9 take the player's weapons in turn, each as the
// only weapon in hand. `rows` list them in key order on the board, the one in hand marked;
// once the player has fallen, `deathScreen` offers another go or the way out.
class WeaponRange final : public Behaviour {
public:
    std::vector<Ref<Image>> rows;
    Color rowHeld{0.72f, 0.1f, 0.08f, 0.55f};
    Color rowIdle{0.0f, 0.0f, 0.0f, 0.0f};
    Ref<GameObject> deathScreen;
    float deathScreenDelay = 1.5f;

    static void Reflect(TypeBuilder<WeaponRange>& t);

protected:
    void Update() override;

private:
    void MarkHeld(const Player& player);

    float deadFor = 0.0f;
};

}  // namespace dh
