#pragma once

#include <string>
#include <vector>

#include "modes/minefield/MineOfStore.h"
#include "modes/minefield/MineOnScreen.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class GameObject;
class RectTransform;
class StoreWeapons;
class Text;

// The minefield of a start screen: a row of mine kinds with the counts owned in
// `gameMode`, and a store window that sells more for the weapon store's money. Choosing a
// kind the player has none of opens the store window.
class MinefiledScreen final : public Behaviour {
public:
    static constexpr const char* mineNotFound = "GetMineByID(): мина не найдена, ";

    std::string gameMode;
    Ref<RectTransform> containerButtons;
    Ref<StoreWeapons> storeWeapon;
    Ref<GameObject> windowStore;
    Ref<Text> moneyStore;
    Ref<Button> closeStore;
    std::vector<MineOnScreen> mines;
    std::vector<MineOfStore> minesStore;

    static void Reflect(TypeBuilder<MinefiledScreen>& t);

    void UpdateTextMine();
    void BuyMine(const std::string& id);
    void SelectMine(const std::string& id);
    void ShowStore();
    void CloseStore();
    // The index in `mines` of the kind whose select button has `instanceID`; 0, with a
    // warning, when none has.
    int GetMineByID(int instanceID) const;

protected:
    void Start() override;
};

}  // namespace dh
