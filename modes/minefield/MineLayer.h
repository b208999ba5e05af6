#pragma once

#include <string>
#include <vector>

#include "modes/minefield/MineKind.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class Image;
class Mine;
class Player;
class Text;

// The level's mine control. Its button (or `keyPlace`, or `padPlace` on a pad) tosses a mine of the chosen kind
// `distance` ahead of the player, beyond the barricade when one stands, and takes it from
// the stock of `gameMode`; its switch button (or `keySwitch`, `padSwitch`) goes to the next kind owned.
// The control shows the chosen kind's icon and count, is hidden while none is owned, and
// is greyed while `maxOnStage` mines lie in the level.
class MineLayer final : public Behaviour {
public:
    // The kind chosen last, kept for the next level.
    static std::string& Selected();

    std::string gameMode;
    std::vector<MineKind> kinds;
    Ref<Player> player;
    Ref<Button> button;
    Ref<Button> buttonSwitch;
    Ref<Image> icon;
    Ref<Text> textCount;
    std::string keyPlace = "F";
    std::string keySwitch = "G";
    std::string padPlace = "Pad RB";
    std::string padSwitch = "Pad LB";
    float distance = 3.0f;
    // How far past the barricade a mine lands at the least.
    float beyondBarricade = 1.0f;
    // The least gap between two mines: a new one lands further on.
    float spacing = 0.8f;
    // Where the toss starts, above the player's feet.
    float heightHand = 1.2f;
    int maxOnStage = 3;

    static void Reflect(TypeBuilder<MineLayer>& t);

    // False when nothing was placed: no stock, no player, or the level's limit reached.
    bool Place();
    void SwitchKind();
    int OnStage();
    // The chosen kind; null while none is owned.
    const MineKind* Current() const;

protected:
    void Start() override;
    void Update() override;

private:
    int Owned(const MineKind& kind) const;
    bool Crowded(float x) const;
    void ChooseOwned();
    void Refresh();

    std::size_t current = 0;
    std::vector<Ref<Mine>> placed;
};

}  // namespace dh
